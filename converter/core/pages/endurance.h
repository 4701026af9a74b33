#pragma once
#include "catalogue.h"

namespace vex {

// The Endurance page: hours = quantity / flow for kilograms, litres or US
// gallons, or the missing quantity or flow solved from a given endurance.
void Convert_Endurance(PageContext& c, int& Index);
const PageDefinition& EndurancePage();

} // namespace vex
