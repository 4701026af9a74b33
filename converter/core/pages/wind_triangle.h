#pragma once
#include "catalogue.h"

namespace vex {

// The Wind page: heading, TAS, course, ground speed and wind, with drift and
// wind component, solved from whichever rows hold a value.
void Convert_WindTriangle(PageContext& c, int& Index);
const PageDefinition& WindTrianglePage();

} // namespace vex
