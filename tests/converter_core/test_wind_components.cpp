// Wind Comp page: axis and cross wind of a reported wind on a runway, with
// the outputs blanked on every entry, refused ones included.
#include "page_test_rig.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex::testing_rig;

namespace {

// The whole event line expected when a direction outside 1 to 360 is refused; it is compared in
// full against the recorded dialog events.
constexpr const char* kBadDirection = "message exclamation | Wind Comp | Invalid direction (range 1 - 360\xC2\xB0)";

using CompCase = SequenceCase;

class CompSequence : public testing::TestWithParam<CompCase> {};

// Each case's entries go through Convert_WindComp on the Wind Comp page, and the eight rows and
// the events are then checked against the case.
TEST_P(CompSequence, LeavesTheRows)
{
    ExpectSequence<vex::Convert_WindComp>(vex::PageWindComp, GetParam());
}

// After a refused entry, the three inputs keep their earlier values and rows 6 and 8 show -999,
// the same blank that TwoInputsOnly shows before any result exists.
const Tags kRefused = {"240", "30", "270", "0", "0", "-999", "0", "-999"};

// Row 6 is the axis wind, negative for a head wind, and row 8 the cross wind. For FromTheLeft, a
// wind from 240 on runway 270 is 30 degrees off, so the axis is -30·cos30 = -25.98 and the cross
// is -30·sin30 = -15. FromTheRight shows that the entry order does not matter.
INSTANTIATE_TEST_SUITE_P(
    Figures, CompSequence,
    testing::Values(
        // A straight head wind: the cross wind is 0, not -0.
        CompCase{"HeadWind", {{1, 360}, {2, 20}, {3, 360}}, {"360", "20", "360", "0", "0", "-20", "0", "0"}, {}},
        CompCase{"FromTheLeft", {{1, 240}, {2, 30}, {3, 270}},
                 {"240", "30", "270", "0", "0", "-25.9807618949762", "0", "-15.0000003785517"}, {}},
        CompCase{"FromTheRight", {{3, 90}, {1, 150}, {2, 25}},
                 {"150", "25", "90", "0", "0", "-12.4999993690804", "0", "21.6506354588725"}, {}},
        // The single-precision Pi leaves a trace of axis wind.
        CompCase{"StraightAcross", {{1, 90}, {2, 20}, {3, 360}},
                 {"90", "20", "360", "0", "0", "-2.62268340011174E-06", "0", "19.9999999999998"}, {}},
        CompCase{"TailWind", {{1, 270}, {2, 15}, {3, 90}},
                 {"270", "15", "90", "0", "0", "14.9999999999999", "0", "-1.31134170005587E-06"}, {}},
        CompCase{"DirectionsOneAnd360", {{1, 1}, {2, 10}, {3, 360}},
                 {"1", "10", "360", "0", "0", "-9.99847698199375", "0", "0.174522321039615"}, {}},
        CompCase{"TwoInputsOnly", {{1, 240}, {2, 30}}, {"240", "30", "0", "0", "0", "-999", "0", "-999"}, {}}),
    CaseName<CompCase>);

// A typed value on an output row, a bad direction and a negative velocity are each refused with
// one event.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CompSequence,
    testing::Values(
        CompCase{"Direction361", {{1, 240}, {2, 30}, {3, 270}, {1, 361}}, kRefused, {kBadDirection}},
        CompCase{"RunwayZero", {{1, 240}, {2, 30}, {3, 270}, {3, 0}}, kRefused, {kBadDirection}},
        CompCase{"AxisRow", {{1, 240}, {2, 30}, {3, 270}, {6, 5}}, kRefused, {"beep"}},
        CompCase{"CrossRow", {{1, 240}, {2, 30}, {3, 270}, {8, 5}}, kRefused, {"beep"}},
        CompCase{"NegativeVelocity", {{1, 240}, {2, 30}, {3, 270}, {2, -4}}, kRefused, {"beep"}}),
    CaseName<CompCase>);

} // namespace
