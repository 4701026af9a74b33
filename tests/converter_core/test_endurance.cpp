// Endurance page: the entry step, the endurance from the first complete pair
// (minutes from the stored hours), the solve cases and the refusals.
#include "page_test_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace vex::testing_rig;

namespace {

using EnduranceCase = BeepCase;

class EnduranceSequence : public testing::TestWithParam<EnduranceCase> {};

TEST_P(EnduranceSequence, LeavesTheRows)
{
    ExpectMarkedSequence<vex::Convert_Endurance>(vex::PageEndurance, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Figures, EnduranceSequence,
    testing::Values(
        EnduranceCase{"LitrePair", {{3, 500}, {4, 100}},
                      {"0", "0", "500", "100", "132.086026318648", "26.4172052637296", "5", "300"}},
        EnduranceCase{"MassPair", {{1, 1000}, {2, 300}}, {"1000", "300", "0", "0", "0", "0", "3.33333333333333", "200"}},
        // The minutes come from the hours' 15-digit text, not the exact quotient.
        EnduranceCase{"MinutesFromStoredHours", {{1, 1000}, {2, 7000}},
                      {"1000", "7000", "0", "0", "0", "0", "0.142857142857143", "8.57142857142858"}},
        EnduranceCase{"HoursEntered", {{7, 2.5}}, {"0", "0", "0", "0", "0", "0", "2.5", "150"}},
        EnduranceCase{"MinutesEntered", {{8, 100}}, {"0", "0", "0", "0", "0", "0", "1.66666666666667", "100"}},
        EnduranceCase{"SolveFlowFromHours", {{7, 2.5}, {1, 1000}}, {"1000", "400", "0", "0", "0", "0", "2.5", "150"}},
        EnduranceCase{"SolveQuantityFromMinutes", {{2, 400}, {8, 150}},
                      {"1000", "400", "0", "0", "0", "0", "2.5", "150"}},
        // Solving a litre row reads it back from its text for the gallon row.
        EnduranceCase{"SolveLitreFlow", {{7, 2}, {3, 500}},
                      {"0", "0", "500", "250", "132.086026318648", "66.043013159324", "2", "120"}},
        EnduranceCase{"SolveLitreQuantity", {{7, 2}, {4, 100}},
                      {"0", "0", "200", "100", "52.8344105274592", "26.4172052637296", "2", "120"}},
        // Once a pair exists the endurance follows it.
        EnduranceCase{"PairOverridesEnteredHours", {{1, 1000}, {2, 400}, {7, 3}},
                      {"1000", "400", "0", "0", "0", "0", "2.5", "150"}},
        EnduranceCase{"QuantityAlone", {{1, 1000}}, {"1000", "0", "0", "0", "0", "0", "0", "0"}},
        // A mass quantity and a litre flow form no pair; an endurance then
        // solves from the mass row and clears the volume rows.
        EnduranceCase{"MixedSystemsSolveFromMass", {{1, 1000}, {4, 100}, {7, 2}},
                      {"1000", "500", "0", "0", "0", "0", "2", "120"}},
        EnduranceCase{"NegativeEntryRefused", {{7, 2.5}, {8, -5}}, {"0", "0", "0", "0", "0", "0", "2.5", "150"}, 1},
        EnduranceCase{"GallonOverflowRefused", {{7, 2.5}, {6, 1e308}}, {"0", "0", "0", "0", "0", "0", "2.5", "150"}, 1},
        EnduranceCase{"SolveOverflowRefused", {{7, 1e-300}, {1, 1e10}},
                      {"0", "0", "0", "0", "0", "0", "1E-300", "6E-299"}, 1},
        EnduranceCase{"MinutesOverflowRefused", {{7, 1e307}}, {"0", "0", "0", "0", "0", "0", "0", "0"}, 1}),
    CaseName<EnduranceCase>);

// Quantity, flow and endurance in every order end with the pair's endurance.
TEST(EnduranceOrder, EveryOrderOfThreeEntries)
{
    std::vector<Entry> entries = {{1, 1000}, {2, 400}, {7, 3}};
    auto byRow = [](const Entry& a, const Entry& b) { return a.row < b.row; };
    do {
        PageRig rig(vex::PageEndurance);
        rig.EnterAll<vex::Convert_Endurance>(entries);
        SCOPED_TRACE(testing::Message() << entries[0].row << "," << entries[1].row << "," << entries[2].row);
        ExpectTags(rig, {"1000", "400", "0", "0", "0", "0", "2.5", "150"});
        EXPECT_TRUE(rig.dialogs.events.empty());
    } while (std::next_permutation(entries.begin(), entries.end(), byRow));
}

} // namespace
