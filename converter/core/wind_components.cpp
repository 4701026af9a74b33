// The Wind Comp page: a wind split along and across a runway.
#include "page_routines.h"
#include "wind_solver.h"

#include <cmath>

namespace vex {

void Convert_WindComp(PageContext& c, int& Index)
{
    ConverterState& s = c.s;
    // The outputs are emptied first, also when the entry is refused below.
    c.SetTag(6, NoValue);
    c.SetTag(8, NoValue);

    const double v = s.EnteredValue;
    if (Index == 1 || Index == 3) {
        if (v < 1 || v > 360) {
            c.PageMessage(MsgIcon::Exclamation, "Invalid direction (range 1 - 360\xC2\xB0)");
            return;
        }
    } else if (Index == 6 || Index == 8) {
        c.Beep();
        return;
    } else if (v < 0) {
        c.Beep();
        return;
    }
    c.SetTag(Index, v);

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
