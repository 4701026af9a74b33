#pragma once
#include "catalogue.h"

namespace vex {

// The Fuel Uplift page: remaining fuel, uplift and density, each in a
// metric and a US row, give the total fuel in both systems (rows 7 and 8,
// which take no entry).
void Convert_FuelUplift(PageContext& c, int& Index);
const PageDefinition& FuelUpliftPage();

} // namespace vex
