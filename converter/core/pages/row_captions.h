#pragma once
#include "converter_state.h"

#include <string>

namespace vex {

// The shown captions of the rows, made from their Tags. Nothing here
// changes a Tag. The general pass and the page's own caption rules work
// through one RowCaptions.
class RowCaptions {
public:
    // digitsPattern: "0", "0.00" or "0.##############", the digits button's
    // setting; a row's number pattern is "#,#" followed by it.
    RowCaptions(ConverterState& s, const std::string& digitsPattern);

    // The value of row n.
    double V(int n) const { return s_.TagValue(n); }
    // Row n formatted with its number pattern; a trailing decimal symbol is
    // dropped; empty for 0.
    void Number(int n);
    // Row n as a direction, "000", when its value is positive.
    void ThreeDigits(int n);
    // Row n's decimal hours as hours and minutes (h:mm), when positive;
    // minutes that round to 60 are carried into the hours.
    void HoursMinutes(int n);
    // Row n with a side letter: `positive` when its value is above 0, else
    // `negative`, a blank and the magnitude with the number pattern (the
    // decimal symbol kept); empty when the row holds the NoValue mark.
    void SideLetter(int n, const char* positive, const char* negative);
    // Row n in a pattern of its own, whatever the digits setting: its value
    // when the row is set (also 0), empty when it is not.
    void Fixed(int n, const char* pattern);

private:
    std::string Formatted(double v, const std::string& pattern) const;
    Row& R(int n) { return s_.rows[static_cast<size_t>(n)]; }

    ConverterState& s_;
    std::string pattern_;
};

// Renders every row of the page shown: the general pass over the page's
// rendered rows, the font size of every row (9 pt from 15 characters on,
// else 12 pt), then the page's own caption rules.
void RenderRows(ConverterState& s, const std::string& digitsPattern);

} // namespace vex
