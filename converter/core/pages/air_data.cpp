/*
 * Implements the Mach and airspeed page's standard-atmosphere relations as plain formulas guarded
 * by two helpers: Root gives no value for a negative radicand, and Finite gives no value for an
 * infinite or NaN result. PressureRatio gives delta from altitude and TemperatureRatio gives theta
 * from static temperature. The speed relations take delta and theta, and A from SoundSpeedSquared.
 * Every relation returns an empty optional rather than a number wherever its formula is undefined.
 */
#include "air_data.h"

#include <cmath>

namespace vex::airdata {

namespace {

std::optional<double> Finite(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

// The square root where it is defined.
std::optional<double> Root(double x)
{
    // Written as !(x >= 0) so that a NaN, which compares false, is refused too.
    if (!(x >= 0))
        return std::nullopt;
    return std::sqrt(x);
}

bool AboveAbsoluteZero(double t) { return t > kAbsoluteZero; }

double Sq(double x) { return std::pow(x, 2); }

} // namespace

double SoundSpeedSquared() { return Sq(kSeaLevelSoundSpeed); }

double PressureRatio(double altitudeFt)
{
    // The two layers meet at the tropopause: at 36089 ft the power law gives about 0.75188^5.2561
    // = 0.2234, which is the factor the upper branch starts from.
    if (altitudeFt < kTropopauseFt)
        return std::pow(1 - 6.8753e-06 * altitudeFt, 5.2561);
    return std::exp((altitudeFt - kTropopauseFt) * -4.8062e-05) * 0.223363;
}

std::optional<double> TemperatureRatio(double sat)
{
    if (!AboveAbsoluteZero(sat))
        return std::nullopt;
    // The reference is 288 K, not 288.15, so 15 degrees gives theta 1.0005 rather than exactly 1.
    return Finite((sat + 273.15) / 288);
}

std::optional<double> EasFromCas(double cas, double delta, double A)
{
    // At delta 1 the inner root is 4A + cas^2, the outer one is cas times sqrt 2, and the result
    // is cas itself: EAS equals CAS at sea-level pressure.
    const auto inner = Root(Sq(cas) * (16 * delta * A) + Sq(delta) * Sq(4 * A - Sq(cas)));
    if (!inner)
        return std::nullopt;
    const auto outer = Root(-delta * (4 * A - Sq(cas)) + *inner);
    if (!outer)
        return std::nullopt;
    return Finite(*outer / std::sqrt(2.0));
}

std::optional<double> CasFromEas(double eas, double delta, double A)
{
    // At delta 1 this reduces to the square root of eas^2, so it undoes EasFromCas there.
    const double below = Sq(eas) + 4 * A;
    if (delta == 0 || below == 0)
        return std::nullopt;
    const auto cas = Root((Sq(eas) * (Sq(eas) + 4 * delta * A) / delta) / below);
    return cas ? Finite(*cas) : std::nullopt;
}

std::optional<double> TasFromMach(double mach, double theta, double A)
{
    const auto rootTheta = Root(theta);
    if (!rootTheta)
        return std::nullopt;
    // At theta 1 and Mach 1 this gives sqrt(A), that is 661.2 kt.
    return Finite(std::sqrt(A) * mach * *rootTheta);
}

std::optional<double> MachFromTas(double tas, double theta, double A)
{
    const auto rootTheta = Root(theta);
    if (!rootTheta || *rootTheta == 0 || A == 0)
        return std::nullopt;
    return Finite(tas / std::sqrt(A) / *rootTheta);
}

std::optional<double> EasFromTas(double tas, double delta, double theta)
{
    if (theta == 0)
        return std::nullopt;
    const auto ratio = Root(delta / theta);
    return ratio ? Finite(tas * *ratio) : std::nullopt;
}

std::optional<double> TasFromEas(double eas, double delta, double theta)
{
    if (theta == 0)
        return std::nullopt;
    const auto ratio = Root(delta / theta);
    if (!ratio || *ratio == 0)
        return std::nullopt;
    return Finite(eas / *ratio);
}

std::optional<double> TatFromSatMach(double sat, double mach, double kr)
{
    if (!AboveAbsoluteZero(sat))
        return std::nullopt;
    // SAT -56.5, Mach 0.8 and Kr 1 give 216.65 K times 1.128, which is 244.38 K, or -28.77
    // degrees.
    return Finite((sat + 273.15) * (kr * 0.2 * Sq(mach) + 1) - 273.15);
}

std::optional<double> SatFromTatMach(double tat, double mach, double kr)
{
    const double rise = kr * 0.2 * Sq(mach) + 1;
    if (!AboveAbsoluteZero(tat) || rise == 0)
        return std::nullopt;
    return Finite((tat + 273.15) / rise - 273.15);
}

std::optional<double> MachFromTemperatures(double tat, double sat, double kr)
{
    if (!AboveAbsoluteZero(tat) || !AboveAbsoluteZero(sat) || kr == 0)
        return std::nullopt;
    // This inverts TatFromSatMach; a TAT below SAT makes the radicand negative, and the result is
    // no value.
    const auto mach = Root((((tat + 273.15) / (sat + 273.15)) - 1) / 0.2 / kr);
    return mach ? Finite(*mach) : std::nullopt;
}

std::optional<double> SatFromTatTas(double tat, double tas)
{
    if (!AboveAbsoluteZero(tat))
        return std::nullopt;
    // TAS 87.1 kt is a rise of exactly 1 degree, so TAT 10 gives SAT 9.
    return Finite(tat - Sq(tas / 87.1));
}

} // namespace vex::airdata
