// The paste scanners: which pasted texts are numbers in which region, and
// the keys they become.
#include "paste_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const vex::Regional kEnUS{".", ","};
const vex::Regional kDeDE{",", "."};
const vex::Regional kFrFR{",", "\xE2\x80\xAF"};
const std::string kNbsp = "\xC2\xA0", kNarrow = "\xE2\x80\xAF";

TEST(NumberKeys, ReadsTheNumberOrRefuses)
{
    struct Case {
        vex::Regional regional;
        std::string text;
        const char* keys; // nullptr: no number
    };
    const Case cases[] = {
        // Both symbols: the regional decimal symbol is the decimal, the
        // other one groups and stands before it.
        {kEnUS, "1,234.5", "1234.5"},
        {kDeDE, "1.234,5", "1234.5"},
        {kFrFR, "1.234,5", "1234.5"},
        {kEnUS, "1.234,5", nullptr},
        {kDeDE, "1,234.5", nullptr},
        {kEnUS, "12,34,567.5", "1234567.5"},
        {kEnUS, "1,,234.5", nullptr},
        {kEnUS, ",234.5", nullptr},
        {kEnUS, "1,.5", nullptr},
        // One symbol, once: the decimal symbol in every region.
        {kEnUS, "1,234", "1.234"},
        {kDeDE, "1234.5", "1234.5"},
        {kFrFR, "0.25", "0.25"},
        {kEnUS, ".5", ".5"},
        {kEnUS, "5.", "5."},
        // One symbol, several times: the regional grouping symbol only.
        {kEnUS, "1,234,567", "1234567"},
        {kDeDE, "1.234.567", "1234567"},
        {kEnUS, "1.234.567", nullptr},
        {kFrFR, "1.234.567", nullptr},
        // Blanks and a grouping symbol of its own are dropped.
        {kFrFR, "1" + kNarrow + "234,5", "1234.5"},
        {kEnUS, " 1 234.5\r\n", "1234.5"},
        {kDeDE, "\t12" + kNbsp + "345,25", "12345.25"},
        // A leading minus only.
        {kEnUS, "-12.5", "-12.5"},
        {kEnUS, "- 3", "-3"},
        {kEnUS, "12-3", nullptr},
        {kEnUS, "--3", nullptr},
        {kEnUS, "-", nullptr},
        // Not numbers.
        {kEnUS, "abc", nullptr},
        {kEnUS, "", nullptr},
        {kEnUS, "1e5", nullptr},
        {kEnUS, "+5", nullptr},
        {kEnUS, "12 kt", nullptr},
        {kEnUS, "1.2.3,4", nullptr},
        // The typed entry's limits: 15 whole digits, 14 after the symbol;
        // leading zeros are no whole digits.
        {kEnUS, "999999999999999", "999999999999999"},
        {kEnUS, "0001000000000000000", nullptr},
        {kEnUS, "000012", "000012"},
        {kEnUS, "0.12345678901234", "0.12345678901234"},
        {kEnUS, "0.123456789012345", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\" with decimal " + c.regional.decimal);
        const std::optional<std::string> keys = vex::NumberKeys(c.text, c.regional);
        if (c.keys == nullptr)
            EXPECT_EQ(keys, std::nullopt);
        else
            EXPECT_EQ(keys, std::optional<std::string>(c.keys));
    }
}

TEST(SnowtamKeys, DigitsAndSlashesOneToEight)
{
    EXPECT_EQ(vex::SnowtamKeys(" 8849//91\r\n"), std::optional<std::string>("8849//91"));
    EXPECT_EQ(vex::SnowtamKeys("1 2" + kNbsp + "3"), std::optional<std::string>("123"));
    for (const char* bad : {"", " ", "123456789", "1234A678", "12.3", "-1"})
        EXPECT_EQ(vex::SnowtamKeys(bad), std::nullopt) << bad;
}

} // namespace
