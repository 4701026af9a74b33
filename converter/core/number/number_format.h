#pragma once
#include "regional.h"

#include <string>
#include <string_view>

namespace vex {

// Formats a value with a regional format pattern such as "#,##0", "#,#0.00",
// "#,#0.##############", "#,###", "#.0", "000", "00" or "0.00".
// "," in the pattern asks for digit grouping, "0" for a digit always shown,
// "#" for a digit shown when needed; the "." of the pattern becomes the
// regional decimal symbol. Rounding is half away from zero on the number's
// 15-significant-digit decimal form (1.005 with "0.00" gives 1.01), and a
// result whose shown digits are all zero carries no minus sign.
std::string FormatNumber(double value, std::string_view pattern, const Regional& r);

} // namespace vex
