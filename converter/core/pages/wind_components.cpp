#include "wind_components.h"

#include "degree_sign.h"
#include "row_captions.h"
#include "wind_solver.h"
#include "trigonometry.h"

#include <cmath>

namespace vex {

namespace {

// Wind direction and runway heading as directions; the axis wind tail or
// head, the cross wind from the right or the left.
void Captions(RowCaptions& r)
{
    r.ThreeDigits(1);
    r.ThreeDigits(3);
    r.SideLetter(6, "T", "H");
    r.SideLetter(8, "R", "L");
}

} // namespace

void Convert_WindComp(PageContext& c, int& Index)
{
    const ConverterState& s = c.s;
    if (!TakeWindEntry(c, Index, Index == 1 || Index == 3, 6, 8))
        return;

    const double wd = s.TagValue(1), wv = s.TagValue(2), rwy = s.TagValue(3);
    if (wd > 0 && wv > 0 && rwy > 0) {
        // Multiplied by the single-precision Pi before the division, so a
        // wind straight across leaves a trace of axis wind.
        const double angle = (rwy - wd) * static_cast<double>(s.Pi) / 180;
        c.SetTag(6, -wv * platform::Cosine(angle)); // negative: head wind
        c.SetTag(8, -wv * platform::Sine(angle)); // positive: from the right
    }
}

const PageDefinition& WindComponentsPage()
{
    static const PageDefinition page{
        .title = "Wind Comp",
        .menuCaption = "Wind Comp",
        .artwork = "wind_comp",
        .menuPlace = 17,
        .units = {"", "Wind Direction - " DEGREE_SIGN, "Wind Velocity - kt", "RWY heading - " DEGREE_SIGN, "", "",
                  "Axis Wind - kt", "", "Cross Wind - kt"},
        .convert = Convert_WindComp,
        .captions = Captions,
    };
    return page;
}

} // namespace vex
