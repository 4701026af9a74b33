#include "trigonometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vex::platform {
namespace {

// Angles just off multiples of pi/2, as the wind pages make them with the
// single-precision pi: the correctly rounded results, which a reduction by a
// short pi misses by thousands of units in the last place.
TEST(Trigonometry, CorrectlyRoundedNearMultiplesOfHalfPi)
{
    const double pi = static_cast<double>(3.14159265358979f);
    const struct {
        double radians, sine, cosine, tangent;
    } cases[] = {
        {(360.0 - 90.0) * pi / 180, -0x1.fffffffffffb3p-1, 0x1.199bc5b961b0dp-23, -0x1.d170c5e7b75f5p+22},
        {(90.0 - 270.0) * pi / 180, 0x1.777a5cf72cec6p-24, -0x1.fffffffffffdep-1, -0x1.777a5cf72cedfp-24},
        {0.5, 0x1.eaee8744b05fp-2, 0x1.c1528065b7d5p-1, 0x1.17b4f5bf3474ap-1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sine(c.radians), c.sine) << c.radians;
        EXPECT_EQ(Cosine(c.radians), c.cosine) << c.radians;
        EXPECT_EQ(Tangent(c.radians), c.tangent) << c.radians;
    }
    EXPECT_TRUE(std::signbit(Sine(-0.0)));
    EXPECT_TRUE(std::signbit(Tangent(-0.0)));
    EXPECT_EQ(Cosine(-0.0), 1.0);
}

} // namespace
} // namespace vex::platform
