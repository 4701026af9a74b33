// Speed page: six speeds through the row factors, the Beaufort force and name
// as the captions of rows 7 and 8, and a force entered in row 7.
#include "../support/case_names.h"
#include "beaufort.h"
#include "page_test_rig.h"

#include <gtest/gtest.h>

using vex::testing_rig::PageRig;

namespace {

// tags holds the six expected Tag strings of rows 1 to 6. force and name are the expected captions
// of rows 7 and 8.
struct SpeedCase {
    int row;
    double entry;
    std::array<const char*, 6> tags;
    const char* force;
    const char* name;
};

class SpeedEntry : public testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedEntry, ConvertsAndClassifies)
{
    const SpeedCase& k = GetParam();
    PageRig rig(vex::PageSpeed);
    // Enter returns the row the mark ends on. For a speed row it stays on the row that was
    // entered.
    EXPECT_EQ(rig.Enter<vex::Convert_Speed>(k.row, k.entry), k.row);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(rig.Tag(n), k.tags[static_cast<size_t>(n - 1)]) << "row " << n;
    EXPECT_EQ(rig.Caption(7), k.force);
    EXPECT_EQ(rig.Caption(8), k.name);
    // The force appears only as captions; the Tags of rows 7 and 8 stay "0".
    EXPECT_EQ(rig.Tag(7), "0");
    EXPECT_EQ(rig.Tag(8), "0");
    EXPECT_TRUE(rig.dialogs.events.empty());
}

// Band choice, traced: 1.4 km/h stays calm (0) and 1.5 becomes light air (1); 117.4 is force 11
// and 117.5 is 12. 10 m/s in row 3 gives 35.999999999712 km/h because it is divided by the stored
// factor 0.27777777778.
INSTANTIATE_TEST_SUITE_P(
    Figures, SpeedEntry,
    testing::Values(
        SpeedCase{2, 100,
                  {"185.1999692", "100", "51.4444358893004", "115.07793488841", "168.78097110819",
                   "10126.8582683434"},
                  "12", "hurricane"},
        SpeedCase{2, 20,
                  {"37.03999384", "20", "10.2888871778601", "23.015586977682", "33.756194221638",
                   "2025.37165366868"},
                  "5", "fresh breeze"},
        SpeedCase{1, 1,
                  {"1", "0.53995689325417", "0.27777777778", "0.621371242044516", "0.911344488",
                   "54.68066929"},
                  "0", "calm"},
        SpeedCase{1, 1.4,
                  {"1.4", "0.755939650555838", "0.388888888892", "0.869919738862323", "1.2758822832",
                   "76.552937006"},
                  "0", "calm"},
        SpeedCase{1, 1.5,
                  {"1.5", "0.809935339881255", "0.41666666667", "0.932056863066774", "1.367016732",
                   "82.021003935"},
                  "1", "light air"},
        SpeedCase{1, 117.4,
                  {"117.4", "63.3909392680396", "32.611111111372", "72.9489838160262", "106.9918428912",
                   "6419.510574646"},
                  "11", "violent storm"},
        SpeedCase{1, 117.5,
                  {"117.5", "63.444934957365", "32.63888888915", "73.0111209402307", "107.08297734",
                   "6424.978641575"},
                  "12", "hurricane"},
        // 0.27777777778 is not exactly 1/3.6.
        SpeedCase{3, 10,
                  {"35.999999999712", "19.4384481569946", "10", "22.3693647134236", "32.8084015677375",
                   "1968.50409442425"},
                  "5", "fresh breeze"},
        SpeedCase{6, 1000,
                  {"18.2879985374078", "9.87473087409553", "5.07999959376503", "11.3636363656974",
                   "16.6666666636187", "1000"},
                  "3", "gentle breeze"}),
    [](const testing::TestParamInfo<SpeedCase>& c) {
        // Names tests as "Row" plus the row number and NumberName of the entry, so two entries in
        // the same row get different names.
        return "Row" + std::to_string(c.param.row) + "_" + vex::test::NumberName(c.param.entry);
    });

// Every band edge of the scale, on whole km/h and on the half-up rounding.
TEST(Beaufort, BandsByRoundedSpeed)
{
    // Each band is checked at its lowest and highest speed. 1.49 against 1.5 and 117.49 against
    // 117.5 test the half-up rounding, and 1e15 shows that very large speeds stay at 12.
    const struct {
        double kmh;
        int force;
        const char* name;
    } cases[] = {
        {0, 0, "calm"},          {1.49, 0, "calm"},          {1.5, 1, "light air"},
        {5, 1, "light air"},     {5.5, 2, "light breeze"},   {11, 2, "light breeze"},
        {12, 3, "gentle breeze"}, {19, 3, "gentle breeze"},  {20, 4, "moderate breeze"},
        {28, 4, "moderate breeze"}, {29, 5, "fresh breeze"}, {38, 5, "fresh breeze"},
        {39, 6, "strong breeze"}, {49, 6, "strong breeze"},  {50, 7, "high wind"},
        {61, 7, "high wind"},    {62, 8, "fresh gale"},      {74, 8, "fresh gale"},
        {75, 9, "strong gale"},  {88, 9, "strong gale"},     {89, 10, "storm"},
        {102, 10, "storm"},      {103, 11, "violent storm"}, {117.49, 11, "violent storm"},
        {117.5, 12, "hurricane"}, {1e15, 12, "hurricane"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(vex::BeaufortForceOfSpeed(k.kmh), k.force) << k.kmh << " km/h";
        // The name is looked up from the computed force, so a wrong force and a wrong name are
        // reported separately.
        EXPECT_STREQ(vex::BeaufortName(vex::BeaufortForceOfSpeed(k.kmh)), k.name) << k.kmh << " km/h";
    }
}

// A force in row 7 stores the top of its band in row 1 and moves the mark
// to row 1; a fraction goes to the nearest force, halves to the even one.
TEST(Beaufort, ForceEntryStoresItsSpeed)
{
    // kmh is the expected row-1 Tag, the top of the band: force 1 gives 5, 4 gives 28 and 12 gives
    // 133. Fractions round to the nearest force and halves go to the even one: 2.5 gives 2, 3.5
    // and 4.4 would give 4, 11.5 gives 12 and 6.6 gives 7.
    const struct {
        double entry;
        const char* kmh;
        const char* knots;
        const char* force;
        const char* name;
    } cases[] = {
        {1, "5", "2.69978446627085", "1", "light air"},
        {4, "28", "15.1187930111168", "4", "moderate breeze"},
        {12, "133", "71.8142668028046", "12", "hurricane"},
        {3.5, "28", "15.1187930111168", "4", "moderate breeze"},
        {2.5, "11", "5.93952582579587", "2", "light breeze"},
        {11.5, "133", "71.8142668028046", "12", "hurricane"},
        {1.4, "5", "2.69978446627085", "1", "light air"},
        {6.6, "61", "32.9373704885044", "7", "high wind"},
    };
    for (const auto& k : cases) {
        PageRig rig(vex::PageSpeed);
        // A force entry moves the mark to row 1.
        EXPECT_EQ(rig.Enter<vex::Convert_Speed>(7, k.entry), 1) << k.entry;
        EXPECT_EQ(rig.Tag(1), k.kmh) << k.entry;
        EXPECT_EQ(rig.Tag(2), k.knots) << k.entry;
        EXPECT_EQ(rig.Caption(7), k.force) << k.entry;
        EXPECT_EQ(rig.Caption(8), k.name) << k.entry;
        // The entered force is not kept as row 7's Tag; it shows only through the captions.
        EXPECT_EQ(rig.Tag(7), "0");
        EXPECT_TRUE(rig.dialogs.events.empty());
    }
}

// Refusals leave every Tag and both captions as they were.
TEST(Speed, RefusedEntriesChangeNothing)
{
    // The range check works on the raw entry before rounding, so 0.5, 12.5 and 12.000001 are
    // refused even though 12.5 and 12.000001 are near a valid force.
    const std::string rangeMessage = "message exclamation | Speed | Invalid input (range 1 to 12)";
    const struct {
        int row;
        double entry;
        std::string event;
    } cases[] = {
        {7, 13, rangeMessage},  {7, 0.5, rangeMessage}, {7, 12.5, rangeMessage},
        {7, -3, rangeMessage},  {7, 12.000001, rangeMessage},
        {8, 5, "beep"},         {1, -1, "beep"},        {6, -0.5, "beep"},
        {1, 1e308, "beep"}, // overflows in the fpm row
    };
    for (const auto& k : cases) {
        PageRig rig(vex::PageSpeed);
        // Seeds the page with 20 knots, so before holds non-zero Tags and the captions read "5"
        // and "fresh breeze".
        rig.Enter<vex::Convert_Speed>(2, 20);
        const auto before = rig.Tags();
        // On a refusal the mark stays on the entered row, even for row 7.
        EXPECT_EQ(rig.Enter<vex::Convert_Speed>(k.row, k.entry), k.row);
        EXPECT_EQ(rig.Tags(), before) << "row " << k.row << " entry " << k.entry;
        EXPECT_EQ(rig.Caption(7), "5");
        EXPECT_EQ(rig.Caption(8), "fresh breeze");
        EXPECT_EQ(rig.dialogs.events, std::vector<std::string>{k.event});
    }
}

} // namespace
