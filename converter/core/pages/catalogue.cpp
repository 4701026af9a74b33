// The catalogue: every page in the order of its number. Each page's entry
// lives in the page's own unit; this table only puts them in order.
#include "catalogue.h"

#include "altitudes.h"
#include "angle.h"
#include "currency_page.h"
#include "endurance.h"
#include "factor_pages.h"
#include "fuel_range.h"
#include "fuel_uplift.h"
#include "mach_airspeeds.h"
#include "runway_condition.h"
#include "snowtam.h"
#include "speed.h"
#include "temperature.h"
#include "track_time.h"
#include "wind_components.h"
#include "wind_triangle.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace vex {

namespace {

// One line per page, in the order of the page numbers (state/page_ids.h).
constexpr const PageDefinition& (*kCatalogue[])() = {
    WeightPage, FluidPage, SurfacePage, SpeedPage, DistancePage, AnglePage,
    TemperaturePage, PressurePage, PowerPage, FuelUpliftPage, EndurancePage,
    FuelRangePage, MachAirspeedsPage, SnowtamPage, TrackTimePage, WindTrianglePage,
    WindComponentsPage, CurrencyPage, AltitudesPage, RunwayConditionPage,
};
// The table and kPageCount must have the same length, or the build fails before any page number
// can index past the table.
static_assert(std::size(kCatalogue) == kPageCount, "one catalogue line per page id");

} // namespace

const PageDefinition& PageCatalogue(int page)
{
    // Page 0 gets a default-built entry: empty title, no routine, menu place and function key 0.
    static const PageDefinition noPage{};
    if (page < 0 || page > kPageCount)
        throw std::out_of_range("page");
    // Page n is line n - 1 of the table.
    return page == 0 ? noPage : kCatalogue[page - 1]();
}

int MenuLineCount()
{
    int last = 0;
    for (int page = 1; page <= kPageCount; ++page)
        last = std::max(last, PageCatalogue(page).menuPlace);
    // Rounds up: a highest place of 19 with three columns gives (19 + 2) / 3 = 7 lines.
    return (last + kMenuColumns - 1) / kMenuColumns;
}

int PageAtMenuPlace(int place)
{
    // A place below 1 never matches, so pages with place 0 are never returned.
    for (int page = 1; page <= kPageCount; ++page)
        if (place >= 1 && PageCatalogue(page).menuPlace == place)
            return page;
    return 0;
}

int FunctionKeyOfPage(int page)
{
    if (page < 1 || page > kPageCount)
        return 0;
    return PageCatalogue(page).functionKey;
}

int PageOfFunctionKey(int key)
{
    // Key 0 never matches, so pages without a function key are never returned.
    for (int page = 1; page <= kPageCount; ++page)
        if (key != 0 && PageCatalogue(page).functionKey == key)
            return page;
    return 0;
}

void SelectPage(ConverterState& s, int page)
{
    const PageDefinition& definition = PageCatalogue(page);
    // LoadUnits reads PageIndex, so it sees the new page's units only once this has run.
    s.PageIndex = page;
    s.title = definition.title;
    s.entryKind = definition.entry;
}

std::string ShownTitle(const ConverterState& s)
{
    const PageDefinition& page = PageCatalogue(s.PageIndex);
    return page.shownTitle ? page.shownTitle(s) : s.title;
}

void LoadUnits(FrameContext& c)
{
    ConverterState& s = c.frame;
    const PageDefinition& page = PageCatalogue(s.PageIndex);
    // These are working copies: loadUnits may overwrite them without touching the static page
    // definition.
    std::array<std::string, kRowCount + 1> units = page.units;
    std::array<double, kRowCount + 1> factors = page.factors;
    if (page.loadUnits)
        page.loadUnits(c, units, factors);
    // Index 0 is skipped, as no row uses it.
    for (int n = 1; n <= kRowCount; ++n) {
        s.UnitFactor[static_cast<size_t>(n)] = factors[static_cast<size_t>(n)];
        s.rows[static_cast<size_t>(n)].unit = units[static_cast<size_t>(n)];
    }
}

} // namespace vex
