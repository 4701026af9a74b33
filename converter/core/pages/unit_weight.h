#pragma once
#include <cmath>

namespace vex {

// The weight of a row in units per base unit: the factor itself when
// positive, 1/|f| when negative, 1 when 0. It is formed first so that
// dividing and multiplying by it gives the same last digits as the unit
// tables.
inline double UnitWeight(double factor)
{
    if (factor > 0)
        return factor;
    if (factor < 0)
        return 1.0 / std::fabs(factor);
    return 1.0;
}

} // namespace vex
