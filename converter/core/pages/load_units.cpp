/*
 * Loads the current page's captions and factors into the state, row by row: factor pages copy
 * theirs, the currency page builds its factors from stored rates, and any other page gets factors
 * of 0.
 */
#include "page_routines.h"
#include "rate_store.h"

namespace vex {

void LoadUnits(PageContext& c)
{
    ConverterState& s = c.s;
    const PageDefinition& page = PageCatalogue(s.PageIndex);
    std::array<double, kRowCount + 1> factors{};
    std::array<std::string, kRowCount + 1> units = page.units;
    switch (s.PageIndex) {
    case PageWeight: case PageFluid: case PageSurface: case PageSpeed:
    case PageDistance: case PagePressure: case PagePower:
        factors = page.factors;
        break;
    case PageCurrency: {
        // Row 8's caption is the user's own currency, its name and code read from the Rates
        // settings.
        units[8] = ReadSetting(s, "Rates", "myCurrName") + " - " + ReadSetting(s, "Rates", "myCurrCode");
        const std::array<float, 9> rates = LoadRates(c);
        for (int n = 1; n <= kRowCount; ++n)
            factors[static_cast<size_t>(n)] = static_cast<double>(rates[static_cast<size_t>(n)]);
        break;
    }
    default:
        break;
    }
    for (int n = 1; n <= kRowCount; ++n) {
        s.UnitFactor[static_cast<size_t>(n)] = factors[static_cast<size_t>(n)];
        s.rows[static_cast<size_t>(n)].unit = units[static_cast<size_t>(n)];
    }
}

} // namespace vex
