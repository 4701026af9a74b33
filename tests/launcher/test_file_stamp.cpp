#include "file_stamp.h"

#include "update_fixture.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace vex::launcher {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;
// 3 October 2012 is day 41185 after 30 December 1899.
constexpr std::int64_t kDay41185 = 41185LL * 86400 * kSecond;

TEST(FileStamp, DaysTimesTenThousandRoundedDown)
{
    struct Case {
        std::int64_t ns;
        std::int64_t stamp;
    } const cases[] = {
        {kDay41185, 411850000},                                              // midnight
        {kDay41185 + (19 * 3600 + 24 * 60 + 18) * kSecond, 411858085},       // 19:24:18
        {kDay41185 + 8'640'000'000 - 1, 411850000},                          // just below one unit
        {kDay41185 + 8'640'000'000, 411850001},                              // one unit: 8.64 s
        {kDay41185 + 216 * kSecond, 411850025},                              // exactly on a boundary
        {0, 0},
        {-1, -1}, // before the epoch of the count: still rounded down
    };
    for (const auto& c : cases)
        EXPECT_EQ(StampOfLocalTime(c.ns), c.stamp) << c.ns;
}

} // namespace
} // namespace vex::launcher
