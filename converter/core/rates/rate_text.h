#pragma once
#include <string_view>

namespace vex {

// Whether a downloaded rate text can be stored: a positive decimal number
// written with digits and at most one "." (1.0876, 158), nothing else: no
// sign, no exponent, no blanks. It must also come back from the settings
// file as the same number: at most as long as a stored value reads back
// (254 characters), and within single precision, in which the page reads
// it (not beyond its largest number, not so small that it loses digits or
// becomes 0).
bool IsRateText(std::string_view text);

} // namespace vex
