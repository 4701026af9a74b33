/*
 * Converts an entry on a factor page: each row n gets EV x W(n) / W(Index), where W is the
 * UnitWeight of the row's factor, so the entered row gets its entry back. Every row is computed
 * before any is written.
 */
#include "factor_pages.h"
#include "unit_weight.h"

#include <cmath>

namespace vex {

void ConvertByFactors(PageContext& c, int& Index, bool zeroFactorHasNoValue)
{
    const ConverterState& s = c.s;
    if (s.EnteredValue < 0) {
        c.Beep();
        return;
    }
    if (zeroFactorHasNoValue && s.UnitFactor[static_cast<size_t>(Index)] == 0) {
        c.Beep();
        return;
    }
    const double q = s.EnteredValue / UnitWeight(s.UnitFactor[static_cast<size_t>(Index)]);
    std::array<double, kRowCount + 1> out{};
    // Results go into a local array first, so an overflow in any captioned row beeps with every
    // Tag untouched; rows without a unit are neither checked nor written.
    for (int n = 1; n <= kRowCount; ++n) {
        if (zeroFactorHasNoValue && s.UnitFactor[static_cast<size_t>(n)] == 0)
            continue; // stays 0
        out[static_cast<size_t>(n)] = q * UnitWeight(s.UnitFactor[static_cast<size_t>(n)]);
        if (!s.rows[static_cast<size_t>(n)].unit.empty() && !std::isfinite(out[static_cast<size_t>(n)])) {
            c.Beep(); // an overflow: keep every row as it was
            return;
        }
    }
    for (int n = 1; n <= kRowCount; ++n)
        if (!s.rows[static_cast<size_t>(n)].unit.empty())
            c.SetTag(n, out[static_cast<size_t>(n)]);
}

void Convert_Standard(PageContext& c, int& Index)
{
    ConvertByFactors(c, Index, false);
}

} // namespace vex
