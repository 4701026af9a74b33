#pragma once
#include "catalogue.h"

namespace vex {

// The Angle page: degrees, radians, minutes, gradians, multiples of pi and
// the slope in percent, all through row 1 (degrees).
void Convert_Angle(PageContext& c, int& Index);
const PageDefinition& AnglePage();

} // namespace vex
