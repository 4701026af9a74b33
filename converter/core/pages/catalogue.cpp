// The catalogue: every page in the order of the page menu. Each page's entry
// lives in the page's own unit; this table only puts them in order.
#include "catalogue.h"

#include "angle.h"
#include "currency_page.h"
#include "endurance.h"
#include "factor_pages.h"
#include "fuel_range.h"
#include "fuel_uplift.h"
#include "mach_airspeeds.h"
#include "snowtam.h"
#include "speed.h"
#include "temperature.h"
#include "track_time.h"
#include "wind_components.h"
#include "wind_triangle.h"

#include <stdexcept>

namespace vex {

namespace {

const std::array<const PageDefinition*, kPageCount + 1>& Pages()
{
    static const PageDefinition noPage{};
    static const std::array<const PageDefinition*, kPageCount + 1> pages = [] {
        std::array<const PageDefinition*, kPageCount + 1> p{};
        p[0] = &noPage;
        p[PageWeight] = &WeightPage();
        p[PageFluid] = &FluidPage();
        p[PageSurface] = &SurfacePage();
        p[PageSpeed] = &SpeedPage();
        p[PageDistance] = &DistancePage();
        p[PageAngle] = &AnglePage();
        p[PageTemperature] = &TemperaturePage();
        p[PagePressure] = &PressurePage();
        p[PagePower] = &PowerPage();
        p[PageFuelUplift] = &FuelUpliftPage();
        p[PageEndurance] = &EndurancePage();
        p[PageFuelRange] = &FuelRangePage();
        p[PageMachAS] = &MachAirspeedsPage();
        p[PageSnowtam] = &SnowtamPage();
        p[PageTrackTime] = &TrackTimePage();
        p[PageWind] = &WindTrianglePage();
        p[PageWindComp] = &WindComponentsPage();
        p[PageCurrency] = &CurrencyPage();
        return p;
    }();
    return pages;
}

} // namespace

const PageDefinition& PageCatalogue(int page)
{
    if (page < 0 || page > kPageCount)
        throw std::out_of_range("page");
    return *Pages()[static_cast<size_t>(page)];
}

int FunctionKeyOfPage(int page)
{
    if (page < 1 || page > kPageCount)
        return 0;
    return PageCatalogue(page).functionKey;
}

int PageOfFunctionKey(int key)
{
    for (int page = 1; page <= kPageCount; ++page)
        if (key != 0 && PageCatalogue(page).functionKey == key)
            return page;
    return 0;
}

void SelectPage(ConverterState& s, int page)
{
    const PageDefinition& definition = PageCatalogue(page);
    s.PageIndex = page;
    s.title = definition.title;
    s.entryKind = definition.entry;
}

void LoadUnits(PageContext& c)
{
    ConverterState& s = c.s;
    const PageDefinition& page = PageCatalogue(s.PageIndex);
    std::array<std::string, kRowCount + 1> units = page.units;
    std::array<double, kRowCount + 1> factors = page.factors;
    if (page.loadUnits)
        page.loadUnits(c, units, factors);
    for (int n = 1; n <= kRowCount; ++n) {
        s.UnitFactor[static_cast<size_t>(n)] = factors[static_cast<size_t>(n)];
        s.rows[static_cast<size_t>(n)].unit = units[static_cast<size_t>(n)];
    }
}

} // namespace vex
