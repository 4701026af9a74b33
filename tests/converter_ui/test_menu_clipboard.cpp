// Ctrl+V into the entry: which texts are numbers in which region, and that
// anything else beeps and leaves the entry as it was.
#include "event_text.h"
#include "menu.h"
#include "script_dialogs.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const vex::Regional kEnUS{".", ","};
const vex::Regional kDeDE{",", "."};
const vex::Regional kFrFR{",", "\xE2\x80\xAF"};

struct PasteCase {
    const char* region;
    vex::Regional regional;
    std::string text;
    std::string display; // empty: the paste beeps and the entry stays "7"
    double value;
};

void PrintTo(const PasteCase& c, std::ostream* os)
{
    *os << c.region << " \"" << vex::platform::EscapeEventText(c.text) << "\"";
}

class PasteInto : public testing::TestWithParam<PasteCase> {};

TEST_P(PasteInto, TypesTheNumberOrBeeps)
{
    const PasteCase& c = GetParam();
    std::ostringstream events;
    vex::ScriptDialogs dialogs(events);
    vex::Menu m(dialogs, c.regional, ".");
    m.Form_Load();
    m.Form_Activate();
    m.LabMenu_Click(1);
    int seven = '7';
    m.Form_KeyPress(seven);
    const std::string before = m.State().display;

    m.Paste(c.text);

    if (c.display.empty()) {
        EXPECT_EQ(events.str(), "beep\n");
        EXPECT_EQ(m.State().display, before);
        EXPECT_EQ(m.State().EnteredValue, 7);
    } else {
        EXPECT_EQ(events.str(), "");
        EXPECT_EQ(m.State().display, c.display);
        EXPECT_EQ(m.State().EnteredValue, c.value);
    }
}

const std::string kNbsp = "\xC2\xA0", kNarrow = "\xE2\x80\xAF";

INSTANTIATE_TEST_SUITE_P(
    Regions, PasteInto,
    testing::Values(
        // Both symbols: the regional decimal symbol is the decimal, the
        // other one groups and stands before it.
        PasteCase{"en_US", kEnUS, "1,234.5", "1,234.5", 1234.5},
        PasteCase{"de_DE", kDeDE, "1.234,5", "1.234,5", 1234.5},
        PasteCase{"fr_FR", kFrFR, "1.234,5", "1" + kNarrow + "234,5", 1234.5},
        PasteCase{"en_US", kEnUS, "1.234,5", "", 0},
        PasteCase{"de_DE", kDeDE, "1,234.5", "", 0},
        PasteCase{"en_US", kEnUS, "12,34,567.5", "1,234,567.5", 1234567.5},
        PasteCase{"en_US", kEnUS, "1,,234.5", "", 0},
        PasteCase{"en_US", kEnUS, ",234.5", "", 0},
        PasteCase{"en_US", kEnUS, "1,.5", "", 0},
        // One symbol, once: the decimal symbol in every region.
        PasteCase{"en_US", kEnUS, "1,234", "1.234", 1.234},
        PasteCase{"de_DE", kDeDE, "1234.5", "1.234,5", 1234.5},
        PasteCase{"fr_FR", kFrFR, "0.25", "0,25", 0.25},
        PasteCase{"en_US", kEnUS, ".5", "0.5", 0.5},
        PasteCase{"en_US", kEnUS, "5.", "5.", 5},
        // One symbol, several times: the regional grouping symbol only.
        PasteCase{"en_US", kEnUS, "1,234,567", "1,234,567.", 1234567},
        PasteCase{"de_DE", kDeDE, "1.234.567", "1.234.567,", 1234567},
        PasteCase{"en_US", kEnUS, "1.234.567", "", 0},
        PasteCase{"fr_FR", kFrFR, "1.234.567", "", 0},
        // Blanks and a grouping symbol of its own are dropped.
        PasteCase{"fr_FR", kFrFR, "1" + kNarrow + "234,5", "1" + kNarrow + "234,5", 1234.5},
        PasteCase{"en_US", kEnUS, " 1 234.5\r\n", "1,234.5", 1234.5},
        PasteCase{"de_DE", kDeDE, "\t12" + kNbsp + "345,25", "12.345,25", 12345.25},
        // A leading minus only.
        PasteCase{"en_US", kEnUS, "-12.5", "-12.5", -12.5},
        PasteCase{"en_US", kEnUS, "- 3", "-3.", -3},
        PasteCase{"en_US", kEnUS, "12-3", "", 0},
        PasteCase{"en_US", kEnUS, "--3", "", 0},
        PasteCase{"en_US", kEnUS, "-", "", 0},
        // Not numbers.
        PasteCase{"en_US", kEnUS, "abc", "", 0},
        PasteCase{"en_US", kEnUS, "", "", 0},
        PasteCase{"en_US", kEnUS, "1e5", "", 0},
        PasteCase{"en_US", kEnUS, "+5", "", 0},
        PasteCase{"en_US", kEnUS, "12 kt", "", 0},
        PasteCase{"en_US", kEnUS, "1.2.3,4", "", 0},
        // The typed entry's limits: 15 whole digits, 14 after the symbol.
        PasteCase{"en_US", kEnUS, "999999999999999", "999,999,999,999,999.", 999999999999999.0},
        PasteCase{"en_US", kEnUS, "0001000000000000000", "", 0},
        PasteCase{"en_US", kEnUS, "000012", "12.", 12},
        PasteCase{"en_US", kEnUS, "0.12345678901234", "0.12345678901234", 0.12345678901234},
        PasteCase{"en_US", kEnUS, "0.123456789012345", "", 0}),
    [](const testing::TestParamInfo<PasteCase>& i) {
        return std::string(i.param.region) + "_" + std::to_string(i.index);
    });

} // namespace
