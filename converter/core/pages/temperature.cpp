#include "temperature.h"

#include "degree_sign.h"
#include "staged_tags.h"

namespace vex {

// Row 1 (Celsius) is the hub: the entry goes there first, and every other
// scale is computed from the number read back from row 1's text. The
// operations keep their written order: (x - 32) * 5 / 9 multiplies first.
void Convert_Temperature(PageContext& c, int& Index)
{
    const double ev = c.s.EnteredValue;
    StagedTags t(c.s);
    switch (Index) {
    case 1: t.Store(1, ev); break;
    case 2: t.Store(1, (ev - 32) * 5 / 9); break;
    case 3:
    case 4:
        // Only the absolute scales refuse values below their zero.
        if (ev < 0) {
            c.Beep();
            return;
        }
        t.Store(1, Index == 3 ? ev - 273.15 : (ev - 491.67) * 5 / 9);
        break;
    default: break;
    }
    t.Store(2, t.T(1) * 9 / 5 + 32);
    t.Store(3, t.T(1) + 273.15);
    t.Store(4, t.T(1) * 9 / 5 + 491.67);
    if (!t.Storable()) {
        c.Beep();
        return;
    }
    t.CommitTo(c.s);
}

const PageDefinition& TemperaturePage()
{
    static const PageDefinition page{
        .title = "Temperature",
        .units = {"", "celsius - " DEGREE_SIGN "C", "fahrenheit - " DEGREE_SIGN "F", "kelvin - K",
                  "rankine - " DEGREE_SIGN "R", "", "", "", ""},
        .functionKey = 7,
        .convert = Convert_Temperature,
    };
    return page;
}

} // namespace vex
