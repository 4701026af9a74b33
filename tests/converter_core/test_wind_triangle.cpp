// Wind page and the wind-triangle solver: the four rules with their figures,
// the write-back of every slot as single-precision text, refusals that still
// blank the outputs, degenerate triangles that leave no trace, and the
// round trip from rule 1 to rule 2.
#include "page_test_rig.h"
#include "wind_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace vex::testing_rig;

namespace {

constexpr const char* kBadDirection = "message exclamation | Wind | Invalid direction (range 1 - 360\xC2\xB0)";

using WindCase = SequenceCase;

class WindSequence : public testing::TestWithParam<WindCase> {};

TEST_P(WindSequence, LeavesTheRows)
{
    ExpectSequence<vex::Convert_WindTriangle>(vex::PageWind, GetParam());
}

const Entry kRule1[] = {{1, 90}, {2, 100}, {5, 360}, {6, 20}};
const Tags kRule1Tags = {"90", "100", "101.3099", "101.9804", "360", "20", "11.30993", "1.980392"};

std::vector<Entry> AfterRule1(std::vector<Entry> more)
{
    std::vector<Entry> all(std::begin(kRule1), std::end(kRule1));
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, WindSequence,
    testing::Values(
        WindCase{"Rule1HeadingTasWind", AfterRule1({}), kRule1Tags, {}},
        WindCase{"Rule4TasCourseWind", {{2, 100}, {3, 90}, {5, 360}, {6, 20}},
                 {"78.46304", "100", "90", "97.97959", "360", "20", "11.53696", "-2.020409"}, {}},
        WindCase{"Rule2WindFromNorthEast", {{1, 90}, {2, 100}, {3, 100.89}, {4, 91.65}},
                 {"90", "100", "100.89", "91.65", "30.0092", "19.99536", "10.89", "-8.349998"}, {}},
        WindCase{"Rule2WindFromSouthWest", {{1, 90}, {2, 100}, {3, 80.02}, {4, 108.48}},
                 {"90", "100", "80.02", "108.48", "199.9888", "20.0052", "-9.980006", "8.480003"}, {}},
        // Close to north the eastern branch gives a small angle, not 360.
        WindCase{"Rule2WindNearNorth", {{1, 90}, {2, 100}, {3, 101.31}, {4, 101.98}},
                 {"90", "100", "101.31", "101.98", "0.008362588", "20.00004", "11.31", "1.980003"}, {}},
        WindCase{"Rule3GroundSpeedCourseWind", {{3, 90}, {4, 97.98}, {5, 360}, {6, 20}},
                 {"78.46309", "100.0004", "90", "97.98", "360", "20", "11.53691", "-2.020401"}, {}},
        // Directions stay as computed: no wrap to 12.06.
        WindCase{"CourseBeyond360", {{1, 355}, {2, 100}, {5, 270}, {6, 30}},
                 {"355", "100", "372.0603", "101.8679", "270", "30", "17.06033", "1.867889"}, {}},
        // Every slot goes back as 7-digit single text, inputs included;
        // 1 degree comes back from radians as 0.9999999.
        WindCase{"WriteBackAsSingles", {{1, 90}, {2, 123.456789}, {5, 360}, {6, 20}},
                 {"90", "123.4568", "99.20197", "125.0663", "360", "20", "9.201973", "1.609512"}, {}},
        WindCase{"DirectionsOneAnd360Accepted", {{1, 360}, {2, 100}, {5, 1}, {6, 20}},
                 {"360", "100", "359.75", "80.00381", "0.9999999", "20", "-0.2499698", "-19.99619"}, {}},
        WindCase{"ThreeInputsNoSolution", {{1, 90}, {2, 100}, {5, 360}},
                 {"90", "100", "0", "0", "360", "0", "-999", "-999"}, {}},
        // Once solved, rule 1 wins: an entered course is replaced.
        WindCase{"NewCourseReplacedByRule1", AfterRule1({{3, 200}}), kRule1Tags, {}},
        WindCase{"NewWindVelocityResolves", AfterRule1({{6, 20.5}}),
                 {"90", "100", "101.5851", "102.0796", "360", "20.5", "11.58513", "2.079628"}, {}}),
    CaseName<WindCase>);

const Tags kRule1Refused = {"90", "100", "101.3099", "101.9804", "360", "20", "-999", "-999"};

INSTANTIATE_TEST_SUITE_P(
    Refusals, WindSequence,
    testing::Values(
        WindCase{"Heading361", AfterRule1({{1, 361}}), kRule1Refused, {kBadDirection}},
        WindCase{"CourseZero", AfterRule1({{3, 0}}), kRule1Refused, {kBadDirection}},
        WindCase{"WindDirectionBelowOne", AfterRule1({{5, 0.5}}), kRule1Refused, {kBadDirection}},
        WindCase{"DriftRow", AfterRule1({{7, 5}}), kRule1Refused, {"beep"}},
        WindCase{"WindCompRow", AfterRule1({{8, 5}}), kRule1Refused, {"beep"}},
        WindCase{"NegativeGroundSpeed", AfterRule1({{4, -5}}), kRule1Refused, {"beep"}}),
    CaseName<WindCase>);

// Degenerate triangles: the page shows no solution, the entry is kept.
INSTANTIATE_TEST_SUITE_P(
    Degenerate, WindSequence,
    testing::Values(
        WindCase{"Rule2WindVelocityZero", {{1, 90}, {2, 100}, {3, 90}, {4, 100}},
                 {"90", "100", "90", "100", "0", "0", "-999", "-999"}, {}},
        WindCase{"Rule2ArcSinOfOne", {{1, 180}, {2, 85}, {3, 180}, {4, 86}},
                 {"180", "85", "180", "86", "0", "0", "-999", "-999"}, {}},
        WindCase{"Rule1ArcSinAboveOne", {{1, 1}, {2, 2.25}, {5, 1}, {6, 2.25}},
                 {"1", "2.25", "0", "0", "1", "2.25", "-999", "-999"}, {}},
        WindCase{"Rule3TasZero", {{3, 180}, {4, 20}, {5, 360}, {6, 20}},
                 {"0", "0", "180", "20", "360", "20", "-999", "-999"}, {}},
        WindCase{"Rule4CrossWindAboveTas", {{2, 20}, {3, 90}, {5, 360}, {6, 50}},
                 {"0", "20", "90", "0", "360", "50", "-999", "-999"}, {}}),
    CaseName<WindCase>);

constexpr float kPi = 3.1415927f;
constexpr float N = vex::NoValue;

TEST(WindSolver, NoSolutionLeavesTheRecord)
{
    const vex::WindRecord records[] = {
        {0, 90, 100, N, N, 360, N, 7, 8},         // too few values
        {0, N, N, 90, N, 360, 20, 7, 8},          // no speed at all
        {0, 90, 100, 90, 100, N, N, 7, 8},        // zero wind velocity
        {0, 180, 85, 180, 86, N, N, 7, 8},        // arcsine argument of 1
        {0, N, N, 180, 20, 360, 20, 7, 8},        // zero TAS
        {0, N, 20, 90, N, 360, 50, 7, 8},         // cross wind above TAS
    };
    for (const auto& record : records) {
        vex::WindRecord w = record;
        bool solved = true;
        vex::WindT_Calculate(w, kPi, solved);
        EXPECT_FALSE(solved) << record[1] << " " << record[2] << " " << record[3];
        EXPECT_EQ(w, record);
    }
}

TEST(WindSolver, ArcSinInsideItsDomain)
{
    for (double x : {-0.999, -0.5, 0.0, 0.25, 0.7071, 0.999})
        EXPECT_NEAR(vex::ArcSin(x), std::asin(x), 1e-12) << x;
}

// Solving the wind from heading, TAS, course and ground speed gives back the
// wind that rule 1 started from.
TEST(WindSolver, Rule2RecoversTheWindOfRule1)
{
    std::mt19937 gen(20240611);
    std::uniform_real_distribution<float> direction(1, 360), tas(60, 500), share(0.02f, 0.6f);
    int checked = 0;
    while (checked < 2000) {
        const float hdg = direction(gen), v = tas(gen), wd = direction(gen), wv = v * share(gen);
        // Winds from due north or south put the arcsine argument at 1.
        if (std::fabs(std::cos(wd * kPi / 180)) > 0.9999f)
            continue;
        vex::WindRecord w = {0, hdg, v, N, N, wd, wv, N, N};
        bool solved = false;
        vex::WindT_Calculate(w, kPi, solved);
        ASSERT_TRUE(solved);
        vex::WindRecord back = {0, hdg, v, w[3], w[4], N, N, N, N};
        vex::WindT_Calculate(back, kPi, solved);
        ASSERT_TRUE(solved) << hdg << " " << v << " " << wd << " " << wv;
        double diff = std::fmod(std::fabs(back[5] - wd), 360.0f);
        diff = std::min(diff, 360 - diff);
        EXPECT_LT(diff, 0.03) << hdg << " " << v << " " << wd << " " << wv;
        EXPECT_NEAR(back[6], wv, 0.03) << hdg << " " << v << " " << wd << " " << wv;
        ++checked;
    }
}

} // namespace
