#include "angle.h"

#include "degree_sign.h"
#include "staged_tags.h"
#include "trigonometry.h"

#include <cmath>

namespace vex {

namespace {

// A vertical line (90 degrees, 270, -90, 450, ...) has no slope. The
// tangent would be taken just past its pole with the single-precision Pi
// and give some -2.3E+09 %; the row stays empty instead.
bool IsVertical(double degrees)
{
    return std::fabs(std::fmod(std::fabs(degrees), 180) - 90) <= 1e-9;
}

} // namespace

// Row 1 (degrees) is the hub, as on the Temperature page. Every formula uses
// the single-precision Pi widened to double, never a double-precision pi,
// so 1 rad reads 57.2957779 degrees and 180 degrees a slope of 8.74E-06 %.
void Convert_Angle(PageContext& c, int& Index)
{
    const double ev = c.s.EnteredValue;
    const double pi = static_cast<double>(c.s.Pi);
    StagedTags t(c.s);
    switch (Index) {
    case 1: t.Store(1, ev); break;
    case 2: t.Store(1, ev / pi * 180); break;
    case 3: t.Store(1, ev / 60); break;
    case 4: t.Store(1, ev / 400 * 360); break;
    case 5: t.Store(1, ev * 180); break;
    case 6: t.Store(1, std::atan(ev / 100) * 180 / pi); break;
    default: break;
    }
    t.Store(2, t.T(1) * pi / 180);
    t.Store(3, t.T(1) * 60);
    t.Store(4, t.T(1) / 360 * 400);
    t.Store(5, t.T(1) / 180);
    const double d = t.T(1);
    t.Store(6, IsVertical(d) ? 0 : platform::Tangent(d / 180 * pi) * 100);
    if (!t.Storable()) {
        c.Beep();
        return;
    }
    t.CommitTo(c.rows);
}

const PageDefinition& AnglePage()
{
    static const PageDefinition page{
        .title = "Angle",
        .menuCaption = "Angle",
        .artwork = "angle",
        .menuPlace = 6,
        .functionKey = 6,
        .units = {"", "degrees - " DEGREE_SIGN, "radians - rad", "minutes - '", "gradian - grad", "pi - ||",
                  "slope - %", "", ""},
        .convert = Convert_Angle,
    };
    return page;
}

} // namespace vex
