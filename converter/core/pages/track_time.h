#pragma once
#include "catalogue.h"

namespace vex {

// The Track Time page: distance, elapsed time and ground speed on a leg,
// with the ground speed (or the TAS) found from the wind.
void Convert_TrackTime(PageContext& c, int& Index);
const PageDefinition& TrackTimePage();

} // namespace vex
