// Ctrl+V into the entry: which texts are numbers in which region, and that
// anything else beeps and leaves the entry as it was.
#include "event_text.h"
#include "menu.h"
#include "script_dialogs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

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
    *os << c.region << " \"" << vex::platform::EscapeEventText(c.text.substr(0, 40)) << "\"";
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

std::string Repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// Which texts are numbers is the scanner's business (tests/number); here the
// keys are typed into the entry and shown in the region's form.
INSTANTIATE_TEST_SUITE_P(
    Regions, PasteInto,
    testing::Values(
        PasteCase{"en_US", kEnUS, "1,234.5", "1,234.5", 1234.5},
        PasteCase{"de_DE", kDeDE, "1.234,5", "1.234,5", 1234.5},
        PasteCase{"fr_FR", kFrFR, "1.234,5", "1" + kNarrow + "234,5", 1234.5},
        PasteCase{"de_DE", kDeDE, "1.234.567", "1.234.567,", 1234567},
        PasteCase{"en_US", kEnUS, ".5", "0.5", 0.5},
        PasteCase{"en_US", kEnUS, "5.", "5.", 5},
        PasteCase{"en_US", kEnUS, "- 3", "-3.", -3},
        PasteCase{"en_US", kEnUS, "000012", "12.", 12},
        PasteCase{"en_US", kEnUS, "999999999999999", "999,999,999,999,999.", 999999999999999.0},
        PasteCase{"en_US", kEnUS, "0.12345678901234", "0.12345678901234", 0.12345678901234},
        PasteCase{"en_US", kEnUS, "1.234,5", "", 0},
        PasteCase{"en_US", kEnUS, "abc", "", 0},
        // At most 1,000 characters (not bytes); a longer paste beeps before
        // anything of it is typed, however it would read.
        PasteCase{"en_US", kEnUS, std::string(999, '0') + "1", "1.", 1},
        PasteCase{"de_DE", kDeDE, "1" + Repeated(kNbsp, 999), "1,", 1},
        PasteCase{"en_US", kEnUS, std::string(1000, '0') + "1", "", 0},
        PasteCase{"en_US", kEnUS, std::string(1000, ' ') + "1", "", 0},
        PasteCase{"en_US", kEnUS, std::string(10'000'000, '0') + "5", "", 0}),
    [](const testing::TestParamInfo<PasteCase>& i) {
        return std::string(i.param.region) + "_" + std::to_string(i.index);
    });

} // namespace

namespace {

// The Runway Condition page takes a paste as a whole: a SNOWTAM of up to
// 4,000 characters, longer than keys may type; beyond that, and a paste of
// blanks only, it beeps and the entry stays.
TEST(PasteText, ReplacesTheEntryUpToTheLimit)
{
    std::ostringstream events;
    vex::ScriptDialogs dialogs(events);
    vex::Menu m(dialogs, kEnUS, ".");
    m.Form_Load();
    m.Form_Activate();
    m.LabMenu_Click(vex::PageRunwayCondition);
    int key = 'x';
    m.Form_KeyPress(key);

    const std::string line = "09r 5/2/2 wet/slush/slush\r\n";
    const std::string longest = line + Repeated("\xC3\xA9", 4000 - 27);
    m.Paste(longest);
    EXPECT_EQ(events.str(), "");
    EXPECT_EQ(m.State().EntryText, "09R 5/2/2 WET/SLUSH/SLUSH " + Repeated("\xC3\xA9", 3973));
    EXPECT_EQ(m.State().display, Repeated("\xC3\xA9", 18));
    // The display shows the end; a copy takes the whole text back.
    EXPECT_EQ(m.WholeDisplay(), m.State().EntryText);
    EXPECT_EQ(m.CopyText(), m.State().EntryText);

    // One character more is refused with a message (the person would not
    // notice a report cut short); blanks only with a beep.
    const std::pair<std::string, std::string> refusals[] = {
        {longest + "A", "message exclamation | Runway Condition | The text is longer than 4000 characters.\n"},
        {" \r\n\t", "beep\n"},
        {"", "beep\n"},
    };
    for (const auto& [refused, event] : refusals) {
        events.str("");
        m.Paste(refused);
        EXPECT_EQ(events.str(), event);
        EXPECT_EQ(m.State().EntryText, "09R 5/2/2 WET/SLUSH/SLUSH " + Repeated("\xC3\xA9", 3973));
    }
    // Keys go on from a pasted text.
    m.Paste("09R");
    key = 'l';
    m.Form_KeyPress(key);
    EXPECT_EQ(m.State().EntryText, "09RL");
}

} // namespace
