// Fuel Range page: the entry step, the range from the first complete pair,
// the solve cases from an entered range, the clearing rules and refusals.
#include "page_test_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace vex::testing_rig;

namespace {

using RangeCase = BeepCase;

class RangeSequence : public testing::TestWithParam<RangeCase> {};

TEST_P(RangeSequence, LeavesTheRows)
{
    ExpectMarkedSequence<vex::Convert_Range>(vex::PageFuelRange, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Figures, RangeSequence,
    testing::Values(
        // No ground speed yet: the pair gives a range of 0.
        RangeCase{"PairWithoutSpeed", {{1, 1000}, {2, 200}}, {"1000", "200", "0", "0", "0", "0", "0", "0"}},
        RangeCase{"MassPairThenSpeed", {{1, 1000}, {2, 200}, {7, 120}},
                  {"1000", "200", "0", "0", "0", "0", "120", "600"}},
        // A quantity entry without a pair clears the ground speed.
        RangeCase{"SpeedFirstIsCleared", {{7, 120}, {1, 1000}, {2, 200}},
                  {"1000", "200", "0", "0", "0", "0", "0", "0"}},
        RangeCase{"SolveFlowFromRange", {{1, 1000}, {7, 120}, {8, 300}},
                  {"1000", "400", "0", "0", "0", "0", "120", "300"}},
        RangeCase{"SolveQuantityFromRange", {{2, 400}, {7, 120}, {8, 300}},
                  {"1000", "400", "0", "0", "0", "0", "120", "300"}},
        RangeCase{"LitrePairThenSpeed", {{3, 2000}, {4, 400}, {7, 150}},
                  {"0", "0", "2000", "400", "528.344105274592", "105.668821054918", "150", "750"}},
        RangeCase{"GallonEntryFillsLitres", {{5, 100}}, {"0", "0", "378.541178", "0", "100", "0", "0", "0"}},
        // Entering a volume row clears the mass row of the same kind only.
        RangeCase{"GallonEntryClearsMassRow", {{1, 1000}, {2, 200}, {6, 50}},
                  {"1000", "0", "0", "189.270589", "0", "50", "0", "0"}},
        // Once a pair exists an entered range is replaced by the pair's.
        RangeCase{"PairOverridesEnteredRange", {{1, 1000}, {2, 400}, {7, 120}, {8, 500}},
                  {"1000", "400", "0", "0", "0", "0", "120", "300"}},
        // Mass quantity with a volume flow never forms a pair.
        RangeCase{"MixedSystemsGiveNoRange", {{1, 1000}, {4, 100}},
                  {"1000", "0", "0", "100", "0", "26.4172052637296", "0", "0"}},
        // Solving a volume flow reads row 4 back from its text for row 6.
        RangeCase{"SolveLitreFlowFromRange", {{3, 2000}, {7, 150}, {8, 750}},
                  {"0", "0", "2000", "400", "528.344105274592", "105.668821054918", "150", "750"}},
        RangeCase{"SolveLitreQuantityFromRange", {{4, 400}, {7, 150}, {8, 750}},
                  {"0", "0", "2000", "400", "528.344105274592", "105.668821054918", "150", "750"}},
        // A flow solved from a quantity with no ground speed is 0: no error.
        RangeCase{"SolveFlowWithoutSpeed", {{1, 1000}, {8, 300}}, {"1000", "0", "0", "0", "0", "0", "0", "300"}},
        // A range with nothing to solve from stays.
        RangeCase{"RangeAlone", {{8, 300}}, {"0", "0", "0", "0", "0", "0", "0", "300"}},
        RangeCase{"NegativeEntryRefused", {{1, 1000}, {2, -5}}, {"1000", "0", "0", "0", "0", "0", "0", "0"}, 1},
        // A quantity solved from a flow needs a ground speed to divide by.
        RangeCase{"MassQuantityWithoutSpeedRefused", {{2, 400}, {8, 300}},
                  {"0", "400", "0", "0", "0", "0", "0", "0"}, 1},
        RangeCase{"LitreQuantityWithoutSpeedRefused", {{4, 400}, {8, 300}},
                  {"0", "0", "0", "400", "0", "105.668821054918", "0", "0"}, 1},
        // Overflows: the gallon product, and a value whose 15-digit text
        // would round past the largest double.
        RangeCase{"GallonOverflowRefused", {{1, 1000}, {5, 1e308}}, {"1000", "0", "0", "0", "0", "0", "0", "0"}, 1},
        RangeCase{"TopOfDoubleRefused", {{2, 200}, {1, 1.7976931348623157e308}},
                  {"0", "200", "0", "0", "0", "0", "0", "0"}, 1},
        RangeCase{"RangeOverflowRefused", {{1, 1e10}, {2, 1e-290}, {7, 1e20}},
                  {"10000000000", "1E-290", "0", "0", "0", "0", "0", "0"}, 1}),
    CaseName<RangeCase>);

// Quantity, flow and ground speed in every order: the range is 600 nm unless
// the ground speed came first and was cleared by the next entry.
TEST(RangeOrder, EveryOrderOfThreeEntries)
{
    std::vector<Entry> entries = {{1, 1000}, {2, 200}, {7, 120}};
    auto byRow = [](const Entry& a, const Entry& b) { return a.row < b.row; };
    do {
        PageRig rig(vex::PageFuelRange);
        rig.EnterAll<vex::Convert_Range>(entries);
        const bool speedFirst = entries.front().row == 7;
        SCOPED_TRACE(testing::Message() << entries[0].row << "," << entries[1].row << "," << entries[2].row);
        ExpectTags(rig, speedFirst ? Tags{"1000", "200", "0", "0", "0", "0", "0", "0"}
                                   : Tags{"1000", "200", "0", "0", "0", "0", "120", "600"});
        EXPECT_TRUE(rig.dialogs.events.empty());
    } while (std::next_permutation(entries.begin(), entries.end(), byRow));
}

TEST(RangeRegional, StoresTheRegionalDecimalSymbol)
{
    PageRig rig(vex::PageFuelRange, {",", "."});
    rig.Enter<vex::Convert_Range>(3, 2000);
    rig.Enter<vex::Convert_Range>(4, 400);
    rig.Enter<vex::Convert_Range>(7, 150.5);
    ExpectTags(rig, {"0", "0", "2000", "400", "528,344105274592", "105,668821054918", "150,5", "752,5"});
}

} // namespace
