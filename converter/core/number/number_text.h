#pragma once
#include "regional.h"

#include <optional>
#include <string>
#include <string_view>

namespace vex {

// The number text: the one text form in which every row value is stored.
// At most 15 significant digits, the regional decimal symbol, no grouping,
// exponent form (1.5E+20, 1E-05) from 10^15 up and below 0.0001.
std::string NumberText(double value, const Regional& r);

// The same for single-precision values: 7 significant digits, exponent form
// from 10^7 up and below 0.0001.
std::string NumberTextSingle(float value, const Regional& r);

// Reads a number the way the regional conversion does: blanks around it,
// a sign, the regional decimal and grouping symbols, an exponent.
// Fails (nullopt) on anything that is not a number.
std::optional<double> ParseNumber(std::string_view text, const Regional& r);

// The leading-number parse with "." as the decimal point: reading stops at
// the first character that cannot continue a number; blanks are skipped.
double LeadingNumber(std::string_view text);

// Reads back a number text: the regional conversion, 0 for a text that is
// no number. This is how a row's Tag is read everywhere (the page routines,
// the rendering, a row click and a row taken as the entry).
double ReadNumberText(std::string_view text, const Regional& r);

// The classic value-to-number rule: 0 for empty or non-numeric text; with
// "." as decimal symbol the leading-number parse of the text, otherwise the
// regional conversion. Use it where a value is read by that rule: typed
// entry text, the Snowtam group's fields, settings values, the Mach page's
// temperature search. For number text it gives what ReadNumberText gives.
double CGetal(std::string_view text, const Regional& r);

// The 15 significant decimal digits of |value| and its decimal exponent:
// |value| = d.dddddddddddddd x 10^exponent. Zero gives 15 zeros, exponent 0.
struct DecimalDigits {
    std::string digits; // exactly `count` characters '0'..'9'
    int exponent = 0;
    bool negative = false;
};
DecimalDigits ToDecimalDigits(double value, int count = 15);

} // namespace vex
