// Temperature and Angle pages: row 1 is the hub, every other row is computed
// from row 1's stored text; the angle formulas use the single-precision Pi.
#include "../support/case_names.h"
#include "page_test_rig.h"

#include <gtest/gtest.h>

#include <cfloat>

using vex::testing_rig::PageRig;

namespace {

struct HubCase {
    int page;
    int row;
    double entry;
    std::vector<std::string> tags; // rows 1, 2, ... as stored
};

class HubPage : public testing::TestWithParam<HubCase> {};

void EnterOnPage(PageRig& rig, int page, int row, double entry)
{
    if (page == vex::PageTemperature)
        rig.Enter<vex::Convert_Temperature>(row, entry);
    else
        rig.Enter<vex::Convert_Angle>(row, entry);
}

TEST_P(HubPage, StoresEveryRowFromRowOnesText)
{
    const HubCase& k = GetParam();
    PageRig rig(k.page);
    EnterOnPage(rig, k.page, k.row, k.entry);
    EXPECT_TRUE(rig.dialogs.events.empty());
    for (size_t n = 1; n <= k.tags.size(); ++n)
        EXPECT_EQ(rig.Tag(static_cast<int>(n)), k.tags[n - 1]) << "row " << n;
    for (size_t n = k.tags.size() + 1; n <= vex::kRowCount; ++n)
        EXPECT_EQ(rig.Tag(static_cast<int>(n)), "0") << "unused row " << n;
}

constexpr int T = vex::PageTemperature;
constexpr int A = vex::PageAngle;

INSTANTIATE_TEST_SUITE_P(
    Figures, HubPage,
    testing::Values(
        HubCase{T, 1, 100, {"100", "212", "373.15", "671.67"}},
        HubCase{T, 1, -40, {"-40", "-40", "233.15", "419.67"}},
        // Row 1 keeps 15 digits; the entered row is computed back from it.
        HubCase{T, 2, 100, {"37.7777777777778", "100", "310.927777777778", "559.67"}},
        HubCase{T, 3, 300, {"26.85", "80.33", "300", "540"}},
        HubCase{T, 3, 0.5, {"-272.65", "-458.77", "0.5", "0.900000000000034"}},
        HubCase{T, 4, 540, {"26.85", "80.33", "300", "540"}},
        HubCase{T, 2, -459.67, {"-273.15", "-459.67", "0", "5.6843418860808E-14"}},
        // Below absolute zero is accepted from the Celsius row.
        HubCase{T, 1, -300, {"-300", "-508", "-26.85", "-48.33"}},
        // Pi is 3.1415927 in single precision: 1 rad is 57.2957779 degrees.
        HubCase{A, 2, 1,
                {"57.295777918682", "0.999999999999999", "3437.74667512092", "63.6619754652022",
                 "0.318309877326011", "155.74077246549"}},
        HubCase{A, 1, 45, {"45", "0.785398185253143", "2700", "50", "0.25", "100.000004371139"}},
        HubCase{A, 6, 100,
                {"44.999998747761", "0.785398163397449", "2699.99992486566", "49.9999986086233",
                 "0.249999993043117", "100"}},
        // The slope is taken just past the tangent's pole.
        HubCase{A, 1, 90, {"90", "1.57079637050629", "5400", "100", "0.5", "-2287733242.88565"}},
        HubCase{A, 4, 100, {"90", "1.57079637050629", "5400", "100", "0.5", "-2287733242.88565"}},
        HubCase{A, 5, 1, {"180", "3.14159274101257", "10800", "200", "1", "8.74227800037251E-06"}},
        HubCase{A, 3, 90,
                {"1.5", "0.0261799395084381", "90", "1.66666666666667", "0.00833333333333333",
                 "2.61859222982096"}},
        HubCase{A, 1, -30,
                {"-30", "-0.523598790168762", "-1800", "-33.3333333333333", "-0.166666666666667",
                 "-57.735028861691"}}),
    [](const testing::TestParamInfo<HubCase>& c) {
        return std::string(c.param.page == T ? "Temperature" : "Angle") + "_Row" +
               std::to_string(c.param.row) + "_" + vex::test::NumberName(c.param.entry);
    });

TEST(Temperature, AbsoluteScalesRefuseNegativeEntries)
{
    for (int row : {3, 4}) {
        PageRig rig(T);
        rig.Enter<vex::Convert_Temperature>(1, 20);
        const auto before = rig.Tags();
        rig.Enter<vex::Convert_Temperature>(row, -1);
        EXPECT_EQ(rig.Tags(), before) << "row " << row;
        EXPECT_EQ(rig.dialogs.events, std::vector<std::string>{"beep"}) << "row " << row;
    }
}

TEST(Temperature, RowOneTextFollowsTheRegionalSymbol)
{
    PageRig rig(T, {",", "."});
    rig.Enter<vex::Convert_Temperature>(2, 100);
    EXPECT_EQ(rig.Tag(1), "37,7777777777778");
    EXPECT_EQ(rig.Tag(3), "310,927777777778");
    EXPECT_EQ(rig.Tag(4), "559,67");
}

// A result that is not a finite number, or whose text cannot be read back,
// refuses the whole entry: a beep and every row as it was.
TEST(HubPages, UnstorableResultsChangeNoRow)
{
    const struct {
        int page;
        int row;
        double entry;
    } cases[] = {
        {T, 1, 1e308},   // x 9 overflows
        {T, 2, -1e308},  // x 5 overflows
        {T, 1, DBL_MAX}, // its 15-digit text lies beyond the double range
        {A, 2, 1e308},   // / Pi x 180 overflows
        {A, 1, 1e307},   // x 60 overflows
    };
    for (const auto& k : cases) {
        PageRig rig(k.page);
        EnterOnPage(rig, k.page, 1, 12);
        const auto before = rig.Tags();
        EnterOnPage(rig, k.page, k.row, k.entry);
        EXPECT_EQ(rig.Tags(), before) << "page " << k.page << " row " << k.row << " entry " << k.entry;
        EXPECT_EQ(rig.dialogs.events, std::vector<std::string>{"beep"});
    }
}

} // namespace
