// The Wind Comp page: a wind split along and across a runway.
#include "page_routines.h"
#include "wind_solver.h"

#include <cmath>

namespace vex {

void Convert_WindComp(PageContext& c, int& Index)
{
    ConverterState& s = c.s;
    if (!TakeWindEntry(c, Index, Index == 1 || Index == 3, 6, 8))
        return;

    const double wd = c.TagValue(1), wv = c.TagValue(2), rwy = c.TagValue(3);
    if (wd > 0 && wv > 0 && rwy > 0) {
        // Multiplied by the single-precision Pi before the division, so a
        // wind straight across leaves a trace of axis wind.
        const double angle = (rwy - wd) * static_cast<double>(s.Pi) / 180;
        c.SetTag(6, -wv * std::cos(angle)); // negative: head wind
        c.SetTag(8, -wv * std::sin(angle)); // positive: from the right
    }
}

} // namespace vex
