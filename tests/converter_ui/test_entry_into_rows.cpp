// What a row click does with the entry, the digits button's caption from
// start-up, and Enter completing a calculation (the key that "=" is
// delivered as), driven through the real Menu by scripts.
#include "script_driver.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The output of a script that ends with `show`: the event lines printed
// before it, and the window as it shows.
struct Shown {
    std::vector<std::string> events;
    std::string display;
    std::string calc;
    std::map<int, std::string> tags;
    std::map<int, bool> selected;
};

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t bar; (bar = line.find(" | ", from)) != std::string::npos; from = bar + 3)
        fields.push_back(line.substr(from, bar - from));
    fields.push_back(line.substr(from));
    return fields;
}

Shown RunAndShow(const std::string& script, const vex::Regional& regional = {".", ","})
{
    std::istringstream in(script + "\nshow\n");
    std::ostringstream out, err;
    EXPECT_EQ(vex::RunScript(in, out, err, regional, "."), 0) << err.str();
    Shown shown;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("page ", 0) == 0 || line == "end") {
            continue;
        } else if (line.rfind("display ", 0) == 0) {
            shown.display = Fields(line.substr(8))[0];
        } else if (line.rfind("calc ", 0) == 0) {
            shown.calc = line;
        } else if (line.rfind("row ", 0) == 0) {
            const std::vector<std::string> f = Fields(line.substr(4));
            const int n = std::stoi(f[0]);
            shown.tags[n] = f[3];
            shown.selected[n] = f[5] == "selected";
        } else {
            shown.events.push_back(line);
        }
    }
    return shown;
}

std::string Message(const std::string& title, const std::string& text)
{
    return "message exclamation | " + title + " | " + text;
}

const std::string kBadDirection = "Invalid direction (range 1 - 360\xC2\xB0)";

struct EntryCase {
    const char* name;
    const char* script;
    std::vector<std::string> events;
    std::map<int, std::string> tags; // the rows named; every other row "0"
    const char* display;
    int selected; // the row marked, 0 none
};

void PrintTo(const EntryCase& k, std::ostream* os) { *os << k.name; }

class RowClick : public testing::TestWithParam<EntryCase> {};

TEST_P(RowClick, TakesATypedEntryAndSelectsOtherwise)
{
    const EntryCase& k = GetParam();
    const Shown shown = RunAndShow(k.script);
    EXPECT_EQ(shown.events, k.events);
    for (int n = 1; n <= 8; ++n) {
        const auto tag = k.tags.find(n);
        EXPECT_EQ(shown.tags.at(n), tag == k.tags.end() ? "0" : tag->second) << "row " << n;
        EXPECT_EQ(shown.selected.at(n), n == k.selected) << "row " << n;
    }
    EXPECT_EQ(shown.display, k.display);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowClick,
    testing::Values(
        // A typed 0 goes into the row like any other number.
        EntryCase{"ZeroCelsius", "page 7\ntype 0\nrow 1", {}, {{2, "32"}, {3, "273.15"}, {4, "491.67"}}, "0.", 1},
        EntryCase{"ZeroFahrenheit", "page 7\ntype 0\nrow 2", {},
                  {{1, "-17.7777777777778"}, {2, "-4.2632564145606E-14"}, {3, "255.372222222222"},
                   {4, "459.67"}}, "0.", 2},
        EntryCase{"ZeroReplacesAnAngle", "page 6\ntype 45\nrow 1\ntype 0\nrow 1", {}, {}, "0.", 1},
        // The routines' own answers to a 0, unreachable before.
        EntryCase{"ZeroBeaufortForce", "page 4\ntype 0\nrow 7",
                  {Message("Speed", "Invalid input (range 1 to 12)")}, {}, "0.", 7},
        EntryCase{"ZeroTrack", "page 15\ntype 0\nrow 5", {Message("Track Time", kBadDirection)}, {}, "0.", 5},
        EntryCase{"ZeroHeading", "page 16\ntype 0\nrow 1", {Message("Wind", kBadDirection)},
                  {{7, "-999"}, {8, "-999"}}, "0.", 1},
        EntryCase{"ZeroRunway", "page 17\ntype 0\nrow 3", {Message("Wind Comp", kBadDirection)},
                  {{6, "-999"}, {8, "-999"}}, "0.", 3},
        // 0 degrees Celsius is no static temperature: the page waits, with
        // the recovery factor set.
        EntryCase{"ZeroSat", "page 13\ntype 0\nrow 3", {}, {{7, "1"}}, "0.", 3},
        // The decimal key alone, and a digit then Backspace, are typed too.
        EntryCase{"DecimalKeyAlone", "page 7\ntype .\nrow 1", {}, {{2, "32"}, {3, "273.15"}, {4, "491.67"}}, "0.", 1},
        EntryCase{"DigitThenBackspace", "page 7\ntype 5\nbackspace\nrow 1", {},
                  {{2, "32"}, {3, "273.15"}, {4, "491.67"}}, "0.", 1},
        // A calculated 0 keeps the typed mark of its last operand.
        EntryCase{"CalculatedZero", "page 7\ntype 3-3\nenter\nrow 1", {},
                  {{2, "32"}, {3, "273.15"}, {4, "491.67"}}, "0.", 1},
        // The row's own value typed again converts again; the entry clears.
        EntryCase{"SameValueAgain", "page 7\ntype 100\nrow 1\ntype 100\nrow 1", {},
                  {{1, "100"}, {2, "212"}, {3, "373.15"}, {4, "671.67"}}, "0.", 1},
        // No entry, a cleared one, or a value taken from a row: selection.
        EntryCase{"EmptyEntrySelects", "page 7\ntype 100\nrow 1\nrow 2", {},
                  {{1, "100"}, {2, "212"}, {3, "373.15"}, {4, "671.67"}}, "212.", 2},
        EntryCase{"RowValueSelectsAgain", "page 7\ntype 100\nrow 1\nrow 2\nrow 2", {},
                  {{1, "100"}, {2, "212"}, {3, "373.15"}, {4, "671.67"}}, "212.", 2},
        EntryCase{"ClearedZeroSelects", "page 7\ntype 0\nclear\nrow 1", {}, {}, "0.", 1},
        EntryCase{"FuelTotalsStillTakeNoEntry", "page 10\ntype 0\nrow 7", {"beep"}, {}, "0.", 0}),
    [](const testing::TestParamInfo<EntryCase>& c) { return std::string(c.param.name); });

// The digits button shows two decimals in the regional form from start-up
// on; the cycle through all decimals and none comes back to the same form.
TEST(DigitsButton, RegionalCaptionFromActivation)
{
    const struct {
        const char* locale;
        vex::Regional regional;
        std::vector<const char*> captions; // at start, then after 1, 2, 3 clicks
    } cases[] = {
        {"en_US", {".", ","}, {"0.00", "0....", "0", "0.00"}},
        {"de_DE", {",", "."}, {"0,00", "0,...", "0", "0,00"}},
        {"fr_FR", {",", "\xE2\x80\xAF"}, {"0,00", "0,...", "0", "0,00"}},
    };
    for (const auto& k : cases) {
        std::string script = "page 1";
        for (size_t clicks = 0; clicks < k.captions.size(); ++clicks) {
            const Shown shown = RunAndShow(script, k.regional);
            EXPECT_NE(shown.calc.find(std::string(" digits=") + k.captions[clicks] + " "), std::string::npos)
                << k.locale << " after " << clicks << " clicks: " << shown.calc;
            script += "\ndigits";
        }
        // Before any page is chosen, too.
        EXPECT_NE(RunAndShow("", k.regional).calc.find(std::string(" digits=") + k.captions[0] + " "), std::string::npos)
            << k.locale;
    }
}

// The display shows the entry's own whole digits even where the value, a
// double, has rounded up into them.
TEST(TypedEntry, DisplayKeepsTheEntrysWholeDigits)
{
    const struct {
        vex::Regional regional;
        const char* keys;
        const char* display;
    } cases[] = {
        {{".", ","}, "99999999999999.9999", "99,999,999,999,999.9999"},
        {{",", "."}, "99999999999999.9999", "99.999.999.999.999,9999"},
        {{".", ","}, "99999999999999.99999999999999", "99,999,999,999,999.99999999999999"},
        {{".", ","}, "-99999999999999.9999", "-99,999,999,999,999.9999"},
        {{".", ","}, "-0.5", "-0.5"},
        {{".", ","}, "1234.05", "1,234.05"},
    };
    for (const auto& k : cases) {
        const Shown shown = RunAndShow(std::string("page 1\ntype ") + k.keys, k.regional);
        EXPECT_EQ(shown.display, k.display) << k.keys;
    }
}

// Enter completes the pending operation; "=" is delivered to the window
// logic as this same key.
TEST(EnterKey, CompletesTheCalculation)
{
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"12+30", "42."}, {"12-30", "-18."}, {"12x3", "36."}, {"12/4", "3."},
        {"2+3*4", "20."}, // left to right
        {"12+", "12."},   // the key press after an operator starts an operand of 0
        {"12", "12."},    // nothing pending: nothing to do
    };
    for (const auto& k : cases) {
        const Shown shown = RunAndShow(std::string("page 5\ntype ") + k.keys + "\nenter");
        EXPECT_EQ(shown.display, k.display) << k.keys;
        EXPECT_NE(shown.calc.find(" op=none "), std::string::npos) << k.keys;
    }
}

} // namespace
