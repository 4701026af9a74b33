#pragma once
#include "catalogue.h"

namespace vex {

// The Temperature page: Celsius, Fahrenheit, kelvin and Rankine, all
// through row 1 (Celsius).
void Convert_Temperature(PageContext& c, int& Index);
const PageDefinition& TemperaturePage();

} // namespace vex
