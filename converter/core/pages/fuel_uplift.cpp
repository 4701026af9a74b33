#include "fuel_uplift.h"

#include "fuel_pairs.h"

namespace vex {

namespace {

constexpr double kPoundsPerKilogram = 2.205;

// Rows 7 and 8, the total fuel in each system, are results only.
bool IsTotalRow(int row)
{
    return row == 7 || row == 8;
}

} // namespace

// Remaining fuel, uplift and density each fill a metric and a US row that
// change together; the totals are remaining fuel + uplift x density in each
// system. Operations keep their written order.
void Convert_FuelUplift(PageContext& c, int& Index)
{
    const double ev = c.s.EnteredValue;
    if (ev < 0) {
        c.Beep();
        return;
    }
    StagedTags t(c.s);
    switch (Index) {
    case 1: t.Store(1, ev); t.Store(2, ev * kPoundsPerKilogram); break;
    case 2: t.Store(1, ev / kPoundsPerKilogram); t.Store(2, ev); break;
    case 3: t.Store(3, ev); t.Store(4, ev / kLitresPerUsGallon); break;
    case 4: t.Store(3, ev * kLitresPerUsGallon); t.Store(4, ev); break;
    case 5: t.Store(5, ev); t.Store(6, ev * kPoundsPerKilogram * kLitresPerUsGallon); break;
    case 6: t.Store(5, ev / kLitresPerUsGallon / kPoundsPerKilogram); t.Store(6, ev); break;
    default: return;
    }
    const bool densityDoubtful = t.T(5) > 1 || t.T(6) > 10;
    // Without uplift or density the totals keep the text they had.
    if (t.T(3) != 0 && t.T(5) != 0) {
        t.Store(7, t.T(1) + t.T(3) * t.T(5));
        t.Store(8, t.T(2) + t.T(4) * t.T(6));
    }
    // An overflow refuses the entry before any warning: nothing stands.
    if (!t.Storable()) {
        c.Beep();
        return;
    }
    t.CommitTo(c.rows);
    if (densityDoubtful)
        c.PageMessage(MsgIcon::Exclamation, "Verify Fuel Density !");
}

const PageDefinition& FuelUpliftPage()
{
    static const PageDefinition page{
        .title = "Fuel Uplift",
        .menuCaption = "Fuel Uplift",
        .artwork = "fuel_uplift",
        .menuPlace = 10,
        .functionKey = 10,
        .units = {"", "Remaining Fuel - kg", "Remaining Fuel - lbs", "Fuel Uplift - L", "Fuel Uplift - USG",
                  "Density - kg/L", "Density - lbs/USG", "Total Fuel - kg", "Total Fuel - lbs"},
        .convert = Convert_FuelUplift,
        .resultOnly = IsTotalRow,
    };
    return page;
}

} // namespace vex
