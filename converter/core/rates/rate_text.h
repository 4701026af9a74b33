#pragma once
#include <string_view>

namespace vex {

// Whether a downloaded rate text can be stored: a positive finite decimal
// number written with digits and at most one "." (1.0876, 158), nothing
// else: no sign, no exponent, no blanks.
bool IsRateText(std::string_view text);

} // namespace vex
