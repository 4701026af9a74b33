#pragma once
#include "catalogue.h"

namespace vex {

// The Mach and airspeed page: Mach, CAS, EAS and TAS at a pressure altitude
// in the standard atmosphere, and static against total air temperature.
void Convert_MachAS(PageContext& c, int& Index);
const PageDefinition& MachAirspeedsPage();

} // namespace vex
