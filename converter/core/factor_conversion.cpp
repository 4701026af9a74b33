#include "page_routines.h"

#include <cmath>

namespace vex {

namespace {

// The weight of a row: the factor itself when positive, 1/|f| when negative,
// 1 when 0. It is formed first so that dividing and multiplying by it gives
// the same last digits as the unit tables.
double Weight(double f)
{
    if (f > 0)
        return f;
    if (f < 0)
        return 1.0 / std::fabs(f);
    return 1.0;
}

} // namespace

void Convert_Standard(PageContext& c, int& Index)
{
    ConverterState& s = c.s;
    if (s.EnteredValue < 0) {
        c.Beep();
        return;
    }
    const double q = s.EnteredValue / Weight(s.UnitFactor[static_cast<size_t>(Index)]);
    std::array<double, kRowCount + 1> out{};
    for (int n = 1; n <= kRowCount; ++n) {
        out[static_cast<size_t>(n)] = q * Weight(s.UnitFactor[static_cast<size_t>(n)]);
        if (!s.rows[static_cast<size_t>(n)].unit.empty() && !std::isfinite(out[static_cast<size_t>(n)])) {
            c.Beep(); // an overflow: keep every row as it was
            return;
        }
    }
    for (int n = 1; n <= kRowCount; ++n)
        if (!s.rows[static_cast<size_t>(n)].unit.empty())
            c.SetTag(n, out[static_cast<size_t>(n)]);
}

} // namespace vex
