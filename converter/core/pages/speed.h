#pragma once
#include "catalogue.h"

namespace vex {

// The Speed page: six speeds by row factors, and in rows 7 and 8 the
// Beaufort force and its name, which the routine captions itself.
void Convert_Speed(PageContext& c, int& Index);
const PageDefinition& SpeedPage();

} // namespace vex
