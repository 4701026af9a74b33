// Track Time page: kilometres and nautical miles, the distance, time and
// ground-speed step, the wind solve that feeds it, and refusals that leave
// every row as it was.
#include "page_test_rig.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex::testing_rig;

namespace {

constexpr const char* kBadDirection = "message exclamation | Track Time | Invalid direction (range 1 - 360\xC2\xB0)";

using TrackCase = SequenceCase;

class TrackSequence : public testing::TestWithParam<TrackCase> {};

TEST_P(TrackSequence, LeavesTheRows)
{
    ExpectSequence<vex::Convert_TrackTime>(vex::PageTrackTime, GetParam());
}

const Tags kLeg = {"444.47992608", "240", "1.5", "160", "0", "0", "0", "0"};
const Tags kWindLeg = {"0", "0", "0", "97.97959", "90", "100", "360", "20"};

INSTANTIATE_TEST_SUITE_P(
    Figures, TrackSequence,
    testing::Values(
        TrackCase{"KilometresToMiles", {{1, 100}}, {"100", "53.995689325417", "0", "0", "0", "0", "0", "0"}, {}},
        TrackCase{"MilesToKilometres", {{2, 100}}, {"185.1999692", "100", "0", "0", "0", "0", "0", "0"}, {}},
        TrackCase{"TimeFromDistanceAndSpeed", {{2, 240}, {4, 160}}, kLeg, {}},
        TrackCase{"SpeedFromDistanceAndTime", {{2, 240}, {3, 2}},
                  {"444.47992608", "240", "2", "120", "0", "0", "0", "0"}, {}},
        TrackCase{"DistanceFromSpeedAndTime", {{3, 1.5}, {4, 160}}, kLeg, {}},
        // With distance and speed known an entered time is recomputed.
        TrackCase{"NewTimeReplaced", {{2, 240}, {4, 160}, {3, 2}}, kLeg, {}},
        // Wind, TAS and track give the ground speed, which feeds the time.
        TrackCase{"GroundSpeedFromWind", {{6, 100}, {5, 90}, {7, 360}, {8, 20}}, kWindLeg, {}},
        TrackCase{"WindSpeedFeedsTime", {{6, 100}, {5, 90}, {7, 360}, {8, 20}, {2, 196}},
                  {"362.991939632", "196", "2.00041661737919", "97.97959", "90", "100", "360", "20"}, {}},
        TrackCase{"TasFromGroundSpeed", {{4, 97.98}, {5, 90}, {7, 360}, {8, 20}},
                  {"0", "0", "0", "97.98", "90", "100.0004", "360", "20"}, {}},
        // With wind, ground speed and track known an entered TAS is recomputed.
        TrackCase{"NewTasReplaced", {{4, 97.98}, {5, 90}, {7, 360}, {8, 20}, {6, 120}},
                  {"0", "0", "0", "97.98", "90", "100.0004", "360", "20"}, {}},
        TrackCase{"TrackOfOneDegree", {{6, 100}, {5, 1}, {7, 360}, {8, 20}},
                  {"0", "0", "0", "80.00243", "0.9999999", "100", "360", "20"}, {}},
        TrackCase{"WindFromOneDegree", {{6, 100}, {5, 360}, {7, 1}, {8, 20}},
                  {"0", "0", "0", "80.00243", "360", "100", "0.9999999", "20"}, {}}),
    CaseName<TrackCase>);

INSTANTIATE_TEST_SUITE_P(
    Refusals, TrackSequence,
    testing::Values(
        TrackCase{"NegativeKilometres", {{2, 240}, {4, 160}, {1, -5}}, kLeg, {"beep"}},
        TrackCase{"NegativeTime", {{2, 240}, {4, 160}, {3, -1}}, kLeg, {"beep"}},
        TrackCase{"Track361", {{6, 100}, {5, 90}, {7, 360}, {8, 20}, {5, 361}}, kWindLeg, {kBadDirection}},
        TrackCase{"TrackZero", {{6, 100}, {5, 90}, {7, 360}, {8, 20}, {5, 0}}, kWindLeg, {kBadDirection}},
        TrackCase{"WindDirection400", {{6, 100}, {5, 90}, {7, 360}, {8, 20}, {7, 400}}, kWindLeg, {kBadDirection}},
        // Results beyond the range of a double (calculator-built entries):
        // nothing changes, rather than a row showing a wrong 0.
        TrackCase{"TimeOverflow", {{4, 1e-300}, {2, 1e10}},
                  {"0", "0", "0", "1E-300", "0", "0", "0", "0"}, {"beep"}},
        TrackCase{"KilometresOverflow", {{2, 240}, {4, 160}, {2, 1e308}}, kLeg, {"beep"}}),
    CaseName<TrackCase>);

// A tail wind as strong as the ground speed leaves no TAS to solve: the wind
// rows stay as entered and the leg step still runs.
INSTANTIATE_TEST_SUITE_P(
    Degenerate, TrackSequence,
    testing::Values(
        TrackCase{"TasZeroNoSolution", {{4, 20}, {5, 180}, {7, 360}, {8, 20}},
                  {"0", "0", "0", "20", "180", "0", "360", "20"}, {}},
        TrackCase{"LegStepAfterNoSolution", {{4, 20}, {5, 180}, {7, 360}, {8, 20}, {3, 2}},
                  {"74.07998768", "40", "2", "20", "180", "0", "360", "20"}, {}}),
    CaseName<TrackCase>);

} // namespace
