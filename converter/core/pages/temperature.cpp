#include "temperature.h"

#include "degree_sign.h"
#include "staged_tags.h"

#include <limits>

namespace vex {

namespace {

// Absolute zero on the scale of row 1 to 4.
double LowestOfRow(int row)
{
    switch (row) {
    case 1: return -273.15;
    case 2: return -459.67;
    case 3:
    case 4: return 0;
    default: return -std::numeric_limits<double>::infinity();
    }
}

} // namespace

// Row 1 (Celsius) is the hub: the entry goes there first, and every other
// scale is computed from the number read back from row 1's text. The
// operations keep their written order: (x - 32) * 5 / 9 multiplies first.
void Convert_Temperature(PageContext& c, int& Index)
{
    const double ev = c.s.EnteredValue;
    StagedTags t(c.s);
    // No scale takes a value below absolute zero: -273.15 degrees Celsius,
    // -459.67 degrees Fahrenheit, 0 kelvin and 0 degrees Rankine.
    if (ev < LowestOfRow(Index)) {
        c.Beep();
        return;
    }
    switch (Index) {
    case 1: t.Store(1, ev); break;
    case 2: t.Store(1, (ev - 32) * 5 / 9); break;
    case 3: t.Store(1, ev - 273.15); break;
    case 4: t.Store(1, (ev - 491.67) * 5 / 9); break;
    default: break;
    }
    t.Store(2, t.T(1) * 9 / 5 + 32);
    t.Store(3, t.T(1) + 273.15);
    t.Store(4, t.T(1) * 9 / 5 + 491.67);
    if (!t.Storable()) {
        c.Beep();
        return;
    }
    t.CommitTo(c.rows);
}

const PageDefinition& TemperaturePage()
{
    static const PageDefinition page{
        .title = "Temperature",
        .menuCaption = "Temperature",
        .artwork = "temperature",
        .menuPlace = 7,
        .functionKey = 7,
        .units = {"", "celsius - " DEGREE_SIGN "C", "fahrenheit - " DEGREE_SIGN "F", "kelvin - K",
                  "rankine - " DEGREE_SIGN "R", "", "", "", ""},
        .convert = Convert_Temperature,
    };
    return page;
}

} // namespace vex
