#include "trigonometry.h"

#include <cmath>

namespace vex::platform {

namespace {

// pi/2 in three parts: the first two with 40 significant bits, so that
// their products with a quadrant count below 2^24 are exact in the 64-bit
// significand of a long double; together 144 bits of pi/2.
constexpr long double kHalfPi1 = 0xc90fdaa221000000p-63L;
constexpr long double kHalfPi2 = 0xd18469898c000000p-104L;
constexpr long double kHalfPi3 = 0xc51701b839a25204p-144L;
constexpr double kLargest = 0x1p22; // beyond: the library's own reduction

// The C runtime's sin, cos and tan (the x87 instructions) reduce the angle
// with a 66-bit pi: thousands of units in the last place lost near
// multiples of pi/2. Reduced here first, to |r| <= pi/4 with far more bits,
// they are accurate to a fraction of a unit of the long double, and the
// result rounds to the correctly rounded double.
struct Reduced {
    long double r;
    int quadrant; // 0 to 3
};

Reduced Reduce(double x)
{
    const long double k = std::nearbyint(static_cast<long double>(x) * (2 / 3.14159265358979323846264338327950288L));
    const long double r = ((static_cast<long double>(x) - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
    const auto q = static_cast<long long>(k);
    return {r, static_cast<int>(((q % 4) + 4) % 4)};
}

// Zero keeps its sign (the reduction would lose it), and the runtime's own
// call takes what the reduction does not cover.
bool Direct(double x) { return x == 0 || !std::isfinite(x) || std::fabs(x) > kLargest; }

} // namespace

double Sine(double radians)
{
    if (Direct(radians))
        return std::sin(radians);
    const Reduced a = Reduce(radians);
    switch (a.quadrant) {
    case 0: return static_cast<double>(std::sin(a.r));
    case 1: return static_cast<double>(std::cos(a.r));
    case 2: return static_cast<double>(-std::sin(a.r));
    default: return static_cast<double>(-std::cos(a.r));
    }
}

double Cosine(double radians)
{
    if (Direct(radians))
        return std::cos(radians);
    const Reduced a = Reduce(radians);
    switch (a.quadrant) {
    case 0: return static_cast<double>(std::cos(a.r));
    case 1: return static_cast<double>(-std::sin(a.r));
    case 2: return static_cast<double>(-std::cos(a.r));
    default: return static_cast<double>(std::sin(a.r));
    }
}

double Tangent(double radians)
{
    if (Direct(radians))
        return std::tan(radians);
    const Reduced a = Reduce(radians);
    const long double s = std::sin(a.r);
    const long double c = std::cos(a.r);
    return static_cast<double>(a.quadrant % 2 == 0 ? s / c : -c / s);
}

} // namespace vex::platform
