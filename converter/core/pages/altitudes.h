#pragma once
#include "catalogue.h"

namespace vex {

// The Altitudes page: elevation, QNH, outside air temperature and dew point
// (rows 1 to 4) give pressure altitude, density altitude, the deviation from
// the standard temperature and the cloud base (rows 5 to 8, results only).
// An input is set once an entry in range has gone into it, also a 0; each
// result needs its inputs set and is empty otherwise.
void Convert_Altitudes(PageContext& c, int& Index);
// The rows in their own formats, whatever the digits setting.
void AltitudeCaptions(RowCaptions& r);
const PageDefinition& AltitudesPage();

} // namespace vex
