/*
 * Keeps the thirteen Beaufort forces in one table indexed by force and answers lookups both ways:
 * speed in km/h to force, force to name or stored km/h, and an entered number to the force it
 * selects. A force outside 0 to 12 is clamped before it indexes the table.
 */
#include "beaufort.h"

#include <array>
#include <cmath>

namespace vex {

namespace {

struct BeaufortForce {
    double topKmh; // the band's last whole km/h; force 12 has no top
    const char* name;
    int storedKmh;
};

constexpr std::array<BeaufortForce, 13> kScale{{
    {1, "calm", 0},
    {5, "light air", 5},
    {11, "light breeze", 11},
    {19, "gentle breeze", 19},
    {28, "moderate breeze", 28},
    {38, "fresh breeze", 38},
    {49, "strong breeze", 49},
    {61, "high wind", 61},
    {74, "fresh gale", 74},
    {88, "strong gale", 88},
    {102, "storm", 102},
    {117, "violent storm", 117},
    {0, "hurricane", 133},
}};

int Clamped(int force)
{
    return force < 0 ? 0 : force > 12 ? 12 : force;
}

} // namespace

int BeaufortForceOfSpeed(double kmh)
{
    const double n = std::floor(kmh + 0.5);
    // Forces 0 to 11 are tried in order and the first band whose top holds n wins, so 20 km/h
    // passes 19 and is force 4.
    for (int force = 0; force < 12; ++force)
        if (n <= kScale[static_cast<size_t>(force)].topKmh)
            return force;
    return 12;
}

const char* BeaufortName(int force)
{
    return kScale[static_cast<size_t>(Clamped(force))].name;
}

int BeaufortStoredKmh(int force)
{
    return kScale[static_cast<size_t>(Clamped(force))].storedKmh;
}

int BeaufortForceOfEntry(double entry)
{
    const float f = static_cast<float>(entry);
    // A NaN fails both comparisons and selects force 1.
    if (!(f >= 1.0f))
        return 1;
    if (!(f <= 12.0f))
        return 12;
    const float whole = std::floor(f);
    const float fraction = f - whole;
    int n = static_cast<int>(whole);
    // Halves go to the even force: 2.5 keeps n at 2, and 3.5 becomes 4.
    if (fraction > 0.5f || (fraction == 0.5f && n % 2 != 0))
        ++n;
    return n;
}

} // namespace vex
