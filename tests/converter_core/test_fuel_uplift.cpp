// Fuel Uplift page: metric and US rows that change in pairs, the totals once
// uplift and density are known, and the density warning.
#include "page_test_rig.h"

#include <gtest/gtest.h>

#include <cfloat>

using vex::testing_rig::PageRig;

namespace {

const std::string kDensityWarning = "message exclamation | Fuel Uplift | Verify Fuel Density !";

using Tags = std::array<std::string, vex::kRowCount + 1>;

// Remaining fuel, uplift and density in turn: the totals appear with the
// last of the three and stay "0" before.
TEST(FuelUplift, TotalsAppearOnceUpliftAndDensityAreKnown)
{
    const struct {
        int row;
        double entry;
        Tags tags;
    } steps[] = {
        {1, 2000, {"", "2000", "4410", "0", "0", "0", "0", "0", "0"}},
        {3, 5000, {"", "2000", "4410", "5000", "1320.86026318648", "0", "0", "0", "0"}},
        {5, 0.8, {"", "2000", "4410", "5000", "1320.86026318648", "0.8", "6.67746637992", "6000", "13230"}},
    };
    PageRig rig(vex::PageFuelUplift);
    for (const auto& step : steps) {
        rig.Enter<vex::Convert_FuelUplift>(step.row, step.entry);
        for (int n = 1; n <= vex::kRowCount; ++n)
            EXPECT_EQ(rig.Tag(n), step.tags[static_cast<size_t>(n)]) << "row " << n << " after row " << step.row;
    }
    EXPECT_TRUE(rig.dialogs.events.empty());
}

// The same load entered in the US rows, in another order; the pound total
// comes from the US rows alone.
TEST(FuelUplift, UsRowsGiveTheirOwnTotal)
{
    PageRig rig(vex::PageFuelUplift);
    rig.Enter<vex::Convert_FuelUplift>(6, 6.7);
    rig.Enter<vex::Convert_FuelUplift>(4, 1000);
    EXPECT_EQ(rig.Tag(7), "3038.54875283447");
    EXPECT_EQ(rig.Tag(8), "6700");
    rig.Enter<vex::Convert_FuelUplift>(2, 4410);
    EXPECT_EQ(rig.Tag(1), "2000");
    EXPECT_EQ(rig.Tag(7), "5038.54875283447");
    EXPECT_EQ(rig.Tag(8), "11110");
    EXPECT_TRUE(rig.dialogs.events.empty());
}

TEST(FuelUplift, EachEntryFillsItsPair)
{
    const struct {
        int row;
        double entry;
        int metricRow;
        const char* metric;
        const char* us;
    } cases[] = {
        {1, 1000, 1, "1000", "2205"},
        {2, 2205, 1, "1000", "2205"},
        {3, 3.78541178, 3, "3.78541178", "1"},
        {4, 1, 3, "3.78541178", "1"},
        {5, 1, 5, "1", "8.3468329749"},
        {6, 6.7, 5, "0.802699661074777", "6.7"},
    };
    for (const auto& k : cases) {
        PageRig rig(vex::PageFuelUplift);
        rig.Enter<vex::Convert_FuelUplift>(k.row, k.entry);
        EXPECT_EQ(rig.Tag(k.metricRow), k.metric) << "row " << k.row;
        EXPECT_EQ(rig.Tag(k.metricRow + 1), k.us) << "row " << k.row;
        for (int n = 1; n <= vex::kRowCount; ++n) {
            if (n != k.metricRow && n != k.metricRow + 1) {
                EXPECT_EQ(rig.Tag(n), "0") << "row " << n << " after row " << k.row;
            }
        }
    }
}

// The warning follows every accepted entry while the density is doubtful;
// the doubtful density still stands and serves the totals.
TEST(FuelUplift, DensityWarning)
{
    const struct {
        int row;
        double density;
        bool warned;
    } cases[] = {
        {5, 6.7, true}, {6, 6.7, false}, {5, 1, false}, {6, 10, true}, {6, 8.3468329749, false},
    };
    for (const auto& k : cases) {
        PageRig rig(vex::PageFuelUplift);
        rig.Enter<vex::Convert_FuelUplift>(3, 100);
        rig.Enter<vex::Convert_FuelUplift>(k.row, k.density);
        rig.Enter<vex::Convert_FuelUplift>(1, 50);
        const std::vector<std::string> expected =
            k.warned ? std::vector<std::string>{kDensityWarning, kDensityWarning} : std::vector<std::string>{};
        EXPECT_EQ(rig.dialogs.events, expected) << "row " << k.row << " density " << k.density;
    }
    PageRig rig(vex::PageFuelUplift);
    rig.Enter<vex::Convert_FuelUplift>(3, 100);
    rig.Enter<vex::Convert_FuelUplift>(5, 6.7);
    EXPECT_EQ(rig.Tag(5), "6.7");
    EXPECT_EQ(rig.Tag(7), "670");
}

// Refusals: a negative entry, and totals that overflow (no warning then,
// since the entry does not stand).
TEST(FuelUplift, RefusedEntriesChangeNoRow)
{
    const struct {
        int row;
        double entry;
    } cases[] = {{1, -1}, {6, -0.1}, {3, 1e306}, {4, 1e306}, {6, 1e308}, {1, DBL_MAX}};
    for (const auto& k : cases) {
        PageRig rig(vex::PageFuelUplift);
        rig.Enter<vex::Convert_FuelUplift>(3, 1e5);
        rig.Enter<vex::Convert_FuelUplift>(5, 8e2);
        rig.dialogs.events.clear();
        const auto before = rig.Tags();
        rig.Enter<vex::Convert_FuelUplift>(k.row, k.entry);
        EXPECT_EQ(rig.Tags(), before) << "row " << k.row << " entry " << k.entry;
        EXPECT_EQ(rig.dialogs.events, std::vector<std::string>{"beep"}) << "row " << k.row;
    }
}

} // namespace
