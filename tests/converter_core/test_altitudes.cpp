// Altitudes page: pressure and density altitude, ISA deviation and cloud
// base from elevation, QNH, temperature and dew point; inputs that are set
// or not, range refusals, and the page's own caption formats.
#include "page_test_rig.h"
#include "row_captions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace vex::testing_rig;

namespace {

struct AltitudesRig : PageRig {
    AltitudesRig() : PageRig(vex::PageAltitudes) {}

    void Enter(int row, double value) { PageRig::Enter<vex::Convert_Altitudes>(row, value); }
    void EnterAll(const std::vector<Entry>& entries) { PageRig::EnterAll<vex::Convert_Altitudes>(entries); }
    bool Set(int n) const { return s.rows[static_cast<size_t>(n)].set; }
    // The rows' captions as the page renders them with a digits setting.
    std::array<std::string, vex::kRowCount + 1> Captions(const std::string& digitsPattern)
    {
        vex::RenderRows(s, digitsPattern);
        std::array<std::string, vex::kRowCount + 1> captions{};
        for (int n = 1; n <= vex::kRowCount; ++n)
            captions[static_cast<size_t>(n)] = Caption(n);
        return captions;
    }
};

const std::string kTitle = "message exclamation | Altitudes | ";

// The rows 5 to 8 a case leaves: Tags and captions.
struct Figures {
    const char* name;
    std::vector<Entry> entries;
    std::array<const char*, 4> tags;
    std::array<const char*, 4> captions;
};

void PrintTo(const Figures& k, std::ostream* os) { *os << k.name; }

class AltitudeFigures : public testing::TestWithParam<Figures> {};

// The published figures, inputs entered in various orders. The captions do
// not follow the digits button.
TEST_P(AltitudeFigures, ResultsAndCaptions)
{
    const Figures& k = GetParam();
    AltitudesRig rig;
    rig.EnterAll(k.entries);
    for (int n = 5; n <= 8; ++n) {
        EXPECT_EQ(rig.Tag(n), k.tags[static_cast<size_t>(n - 5)]) << "row " << n;
    }
    const auto captions = rig.Captions("0.00");
    for (int n = 5; n <= 8; ++n) {
        EXPECT_EQ(captions[static_cast<size_t>(n)], k.captions[static_cast<size_t>(n - 5)]) << "row " << n;
    }
    EXPECT_EQ(rig.Captions("0.##############"), captions);
    EXPECT_EQ(rig.Captions("0"), captions);
    EXPECT_TRUE(rig.dialogs.events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, AltitudeFigures,
    testing::Values(
        Figures{"StandardDay", {{1, 0}, {2, 1013.25}, {3, 15}}, {"0", "0", "0", "0"}, {"0", "0", "0.0", ""}},
        Figures{"HighQnh",
                {{3, 15}, {2, 1030.14}, {1, 4000}},
                {"3554.41077398714", "4376.90620384569", "7.04199862542332", "0"},
                {"3,554", "4,377", "7.0", ""}},
        Figures{"HotAndHigh",
                {{2, 1019.3}, {3, 21.1}, {1, 5883}},
                {"5724.83729665528", "7716.56392743267", "17.4420476521334", "0"},
                {"5,725", "7,717", "17.4", ""}},
        Figures{"HotAndHighMoist",
                {{4, 10}, {1, 5883}, {3, 21.1}, {2, 1019.3}},
                {"5724.83729665528", "7899.89300484739", "17.4420476521334", "4440"},
                {"5,725", "7,900", "17.4", "4,440"}},
        Figures{"HotAtSeaLevel",
                {{1, 0}, {3, 35}, {2, 1000}},
                {"363.7938695899", "2717.42060782026", "20.7207484144315", "0"},
                {"364", "2,717", "20.7", ""}},
        Figures{"Humid",
                {{3, 30}, {4, 20}, {2, 1013}, {1, 1200}},
                {"1206.77194373773", "3500.28229421906", "17.3908565749332", "4000"},
                {"1,207", "3,500", "17.4", "4,000"}},
        Figures{"ColdBelowSeaLevel",
                {{4, -15}, {3, -10}, {1, -100}, {2, 1020}},
                {"-283.9763868882", "-3468.53613028353", "-25.5626140177029", "2000"},
                {"-284", "-3,469", "-25.6", "2,000"}},
        // A result needs its inputs: cloud base from temperature and dew
        // point alone, pressure altitude without a temperature (the
        // subtractions leave their trace in the Tag).
        Figures{"CloudBaseOnly", {{3, 12.5}, {4, 7.5}}, {"0", "0", "0", "2000"}, {"", "", "", "2,000"}},
        Figures{"PressureAltitudeOnly", {{2, 1013.25}, {1, 1000}}, {"999.999999999996", "0", "0", "0"}, {"1,000", "", "", ""}}),
    CaseName<Figures>);

// A set input shows its value in its format, also 0; an unset one is empty
// and holds "0".
TEST(Altitudes, InputsShowWhenSetAlsoZero)
{
    AltitudesRig rig;
    rig.EnterAll({{1, 0}, {3, 0}, {2, 1013.25}});
    const auto captions = rig.Captions("0.00");
    EXPECT_EQ(captions[1], "0");
    EXPECT_EQ(captions[2], "1013.3");
    EXPECT_EQ(captions[3], "0.0");
    EXPECT_EQ(captions[4], "");
    EXPECT_EQ(rig.Tag(4), "0");
    EXPECT_EQ(captions[7], "-15.0");
    rig.Enter(1, 12345.5);
    EXPECT_EQ(rig.Captions("0")[1], "12,346");
}

// An entry out of range gives its message and leaves every row as it was,
// its set state included; the limits themselves are taken.
TEST(Altitudes, RangeRefusals)
{
    const std::string elevation = kTitle + "Invalid elevation (range -1500 - 20000 ft)";
    const std::string qnh = kTitle + "Invalid QNH (range 800 - 1100 hPa)";
    const std::string oat = kTitle + "Invalid temperature (range -90 - 60 \xC2\xB0" "C)";
    const std::string dewPoint = kTitle + "Invalid dew point (range -90 \xC2\xB0" "C - OAT)";
    const struct {
        std::vector<Entry> before;
        Entry entry;
        const std::string* message; // nullptr: taken
    } cases[] = {
        {{}, {1, -1500.1}, &elevation},
        {{}, {1, 20001}, &elevation},
        {{}, {1, -1500}, nullptr},
        {{}, {1, 20000}, nullptr},
        {{}, {2, 799.9}, &qnh},
        {{}, {2, 1100.01}, &qnh},
        {{}, {2, 800}, nullptr},
        {{}, {2, 1100}, nullptr},
        {{}, {3, -90.5}, &oat},
        {{}, {3, 61}, &oat},
        {{}, {3, -90}, nullptr},
        {{}, {3, 60}, nullptr},
        {{}, {4, -91}, &dewPoint},
        {{}, {4, 60.5}, &dewPoint},
        {{}, {4, 60}, nullptr},
        {{{3, 20}}, {4, 20.1}, &dewPoint},
        {{{3, 20}}, {4, 20}, nullptr},
        {{{3, -90}}, {4, -90}, nullptr},
    };
    for (const auto& k : cases) {
        AltitudesRig rig;
        rig.EnterAll({{1, 1000}, {2, 1013.25}});
        rig.EnterAll(k.before);
        const auto before = rig.Tags();
        const bool wasSet = rig.Set(k.entry.row);
        rig.Enter(k.entry.row, k.entry.value);
        if (k.message) {
            EXPECT_EQ(rig.dialogs.events, std::vector<std::string>{*k.message}) << "row " << k.entry.row << " " << k.entry.value;
            EXPECT_EQ(rig.Tags(), before) << "row " << k.entry.row << " " << k.entry.value;
            EXPECT_EQ(rig.Set(k.entry.row), wasSet);
        } else {
            EXPECT_TRUE(rig.dialogs.events.empty()) << "row " << k.entry.row << " " << k.entry.value;
            EXPECT_TRUE(rig.Set(k.entry.row));
        }
    }
}

// A temperature below the dew point clears the dew point and the cloud
// base; density altitude falls back to dry air. The routine shows no
// message itself: the frame gives its notice once the rows are drawn
// (tests/converter_ui/test_page_notices.cpp).
TEST(Altitudes, TemperatureBelowDewPointClearsIt)
{
    AltitudesRig dry;
    dry.EnterAll({{1, 1200}, {2, 1013}, {3, 15}});
    AltitudesRig rig;
    rig.EnterAll({{1, 1200}, {2, 1013}, {3, 30}, {4, 20}});
    EXPECT_EQ(rig.Tag(8), "4000");
    rig.Enter(3, 20); // equal: the dew point stays
    EXPECT_TRUE(rig.Set(4));
    EXPECT_EQ(rig.Tag(8), "0");
    EXPECT_EQ(rig.Captions("0.00")[8], "0");
    rig.Enter(3, 15);
    EXPECT_FALSE(rig.Set(4));
    EXPECT_FALSE(rig.Set(8));
    EXPECT_EQ(rig.Tag(4), "0");
    EXPECT_EQ(rig.Tags(), dry.Tags());
    const auto captions = rig.Captions("0.00");
    EXPECT_EQ(captions[4], "");
    EXPECT_EQ(captions[8], "");
    EXPECT_TRUE(rig.dialogs.events.empty());
}

// Clearing the rows (opening the page, "C", Escape) unsets every input, so
// an input entered next does not count a cleared one as 0.
TEST(Altitudes, ClearedRowsAreUnset)
{
    AltitudesRig rig;
    rig.EnterAll({{1, 5883}, {2, 1019.3}, {3, 21.1}, {4, 10}});
    vex::ResetPage(rig.s);
    rig.Enter(2, 1013.25);
    for (int n = 1; n <= vex::kRowCount; ++n) {
        EXPECT_EQ(rig.Set(n), n == 2) << "row " << n;
        if (n != 2) {
            EXPECT_EQ(rig.Tag(n), "0") << "row " << n;
        }
    }
}

} // namespace
