#pragma once
#include "catalogue.h"

namespace vex {

// The Fuel Range page: range (nm) = ground speed x quantity / flow, or the
// missing quantity or flow solved from a given range.
void Convert_Range(PageContext& c, int& Index);
const PageDefinition& FuelRangePage();

} // namespace vex
