// Mach and airspeed page: the figures of the standard atmosphere on both
// sides of the tropopause, the temperature cases including the iteration,
// the recovery factor, and entries outside the model that leave the page as
// it was.
#include "page_test_rig.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex::testing_rig;

namespace {

// Rows 1 to 8: altitude, Mach, SAT, CAS, TAT, EAS, Kr, TAS.
using MachCase = BeepCase;

class MachSequence : public testing::TestWithParam<MachCase> {};

TEST_P(MachSequence, LeavesTheRows)
{
    const MachCase& k = GetParam();
    PageRig rig(vex::PageMachAS);
    rig.EnterAll<vex::Convert_MachAS>(k.entries);
    ExpectTags(rig, k.tags);
    EXPECT_EQ(rig.dialogs.events, std::vector<std::string>(static_cast<size_t>(k.beeps), "beep"));
}

const std::vector<Entry> kCruise = {{1, 35000}, {3, -54.3}, {2, 0.78}};
const Tags kCruiseTags = {"35000", "0.78", "-54.3", "263.866288410632",
                          "-27.670332", "250.19274748554", "1", "449.608344410829"};

std::vector<Entry> AfterCruise(std::vector<Entry> more)
{
    std::vector<Entry> all = kCruise;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Figures, MachSequence,
    testing::Values(
        MachCase{"CruiseFromMach", kCruise, kCruiseTags},
        MachCase{"SeaLevelFromCas", {{3, 15}, {4, 250}},
                 {"0", "0.378074407413149", "15", "250", "23.2376470420765", "250", "1", "250.065095691768"}},
        MachCase{"NoTemperatureCasGivesEasOnly", {{1, 35000}, {4, 250}},
                 {"35000", "0", "0", "250", "0", "238.142126628403", "1", "0"}},
        MachCase{"NoTemperatureEasGivesCasOnly", {{1, 35000}, {6, 250}},
                 {"35000", "0", "0", "263.643214884271", "0", "250", "1", "0"}},
        MachCase{"NoTemperatureMachGivesNothing", {{1, 35000}, {2, 0.8}},
                 {"35000", "0.8", "0", "0", "0", "0", "1", "0"}},
        MachCase{"TropopauseUpperLayer", {{1, 36089}, {3, -56.5}, {2, 0.8}},
                 {"36089", "0.8", "-56.5", "264.583255146504", "-28.7688", "250.010548292109", "1", "458.813109499629"}},
        MachCase{"TropopauseLowerLayer", {{1, 36088.9}, {3, -56.5}, {2, 0.8}},
                 {"36088.9", "0.8", "-56.5", "264.585300334449", "-28.7688", "250.012549901478", "1", "458.813109499629"}}),
    CaseName<MachCase>);

INSTANTIATE_TEST_SUITE_P(
    Temperatures, MachSequence,
    testing::Values(
        // Only TAT with an EAS or CAS: SAT found by iteration, TAT within 0.0025.
        MachCase{"IterationFromEas", {{1, 10000}, {5, -5}, {6, 200}},
                 {"10000", "0.36472563716951", "-11.9492319116126", "201.012789687208",
                  "-5.00013434704471", "200", "1", "229.678319132926"}},
        MachCase{"IterationFromCas", {{1, 10000}, {5, -5}, {4, 200}},
                 {"10000", "0.362905745454349", "-11.8818304963119", "200",
                  "-5.00012907690262", "199.002048921329", "1", "228.561764345654"}},
        // Both temperatures fix the Mach number: an entered TAS is replaced.
        MachCase{"BothTemperaturesFixMach", {{1, 10000}, {3, -10}, {5, -5}, {8, 300}},
                 {"10000", "0.308225323562978", "-10", "169.633262407416",
                  "-5", "169.017635258652", "1", "194.821323341012"}},
        MachCase{"SatFromTatAndMach", {{1, 35000}, {5, -27.67}, {2, 0.78}},
                 {"35000", "0.78", "-54.2997040154055", "263.866288410632",
                  "-27.67", "250.19274748554", "1", "449.608648448066"}},
        MachCase{"SatFromTatAndTas", {{1, 35000}, {5, -27.67}, {8, 450}},
                 {"35000", "0.780790901065261", "-54.3624671880376", "264.159956469848",
                  "-27.67", "250.446436857985", "1", "450"}},
        // A temperature entry clears the speeds and waits for the next one.
        MachCase{"TemperatureClearsSpeeds", AfterCruise({{3, -50}}),
                 {"35000", "0", "-50", "0", "-27.670332", "0", "1", "0"}},
        MachCase{"KrLowersTat", {{1, 35000}, {3, -54.3}, {7, 0.9}, {2, 0.78}},
                 {"35000", "0.78", "-54.3", "263.866288410632", "-30.3332988", "250.19274748554", "0.9", "449.608344410829"}},
        // Kr above 1 is kept when entered and replaced at the next entry.
        MachCase{"KrAboveOneKept", {{7, 1.5}}, {"0", "0", "0", "0", "0", "0", "1.5", "0"}},
        MachCase{"KrAboveOneReplaced", {{7, 1.5}, {1, 1000}}, {"1000", "0", "0", "0", "0", "0", "1", "0"}},
        MachCase{"KrAboveOneNotUsed", {{1, 35000}, {3, -54.3}, {7, 1.5}, {2, 0.78}}, kCruiseTags}),
    CaseName<MachCase>);

// Outside the model: a beep, and every row as it was before the entry.
INSTANTIATE_TEST_SUITE_P(
    Refusals, MachSequence,
    testing::Values(
        MachCase{"NegativeMach", AfterCruise({{2, -0.5}}), kCruiseTags, 1},
        MachCase{"NegativeAltitude", AfterCruise({{1, -100}}), kCruiseTags, 1},
        MachCase{"TatBelowSat", {{1, 10000}, {3, -5}, {5, -10}, {8, 300}},
                 {"10000", "0", "-5", "0", "-10", "0", "1", "0"}, 1},
        MachCase{"SatAtAbsoluteZero", {{3, -273.15}, {2, 0.5}}, {"0", "0", "-273.15", "0", "0", "0", "1", "0"}, 1},
        MachCase{"TatBelowAbsoluteZero", {{5, -300}, {2, 0.5}}, {"0", "0", "0", "0", "-300", "0", "1", "0"}, 1},
        MachCase{"RamRiseBelowAbsoluteZero", {{5, -250}, {8, 900}}, {"0", "0", "0", "0", "-250", "0", "1", "0"}, 1},
        MachCase{"SatBelowAbsoluteZeroAfterCruise", AfterCruise({{3, -280}, {8, 450}}),
                 {"35000", "0", "-280", "0", "-27.670332", "0", "1", "0"}, 1},
        // Far above the model the pressure ratio is 0: no CAS from an EAS.
        MachCase{"AltitudeBeyondTheModel", {{1, 1e9}, {6, 250}}, {"1000000000", "0", "0", "0", "0", "0", "1", "0"}, 1}),
    CaseName<MachCase>);

} // namespace
