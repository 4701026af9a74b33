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

// A METAR's runway state group, alone or in the whole report: the first
// one gives the eight characters; a centre runway has none.
TEST(SnowtamKeys, RunwayGroupOfAMetar)
{
    const struct {
        std::string text;
        std::optional<std::string> keys;
    } cases[] = {
        {"R24L/290152", "24290152"},
        {"R24/290152", "24290152"},
        {"R24R/290152", "74290152"},
        {"R36R/////99", "86////99"},
        {"R05/0/////", "050/////"},
        {"R88/290533", "88290533"},
        {"R99///////", "99//////"},
        {"METAR UUDD 171200Z 18004MPS 9999 OVC010 M02/M04 Q1012 R14R/590335 NOSIG", "64590335"},
        {"METAR XXXX\r\nR14L/590335\tR32R/290152", "14590335"},
        {"METAR XXXX R14L/590335" + kNbsp + "NOSIG", "14590335"},
        // The first group counts, also when it cannot be entered.
        {"R24C/290152", std::nullopt},
        {"R24C/290152 R24L/290152", std::nullopt},
        // Runway visual range and other groups that begin alike are passed
        // over.
        {"R24L/P1500N R24L/290152", "24290152"},
        {"R24L/1200 R24L/CLRD// R24L/2901520 XR24L/290152 R24L/290152", "24290152"},
        {"R24L/29015 R24L/29O152", std::nullopt},
        {"R37/290152", std::nullopt},
        {"R00/290152", std::nullopt},
        {"R88L/290152", std::nullopt},
        {"R24X/290152", std::nullopt},
        // As reports are printed too: in lower case, and the last group
        // with the report's closing "=".
        {"r24l/290152", "24290152"},
        {"R24L/290152=", "24290152"},
        {"metar uudd 171200z r14r/590335=", "64590335"},
        {"r24c/290152", std::nullopt},
        {"R24L/290152==", std::nullopt},
        {"R24L/=290152", std::nullopt},
        {"R2/290152", std::nullopt},
        {"R/SNOCLO", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vex::SnowtamKeys(c.text), c.keys) << c.text;
}

TEST(PastedText, UpperCaseWithEveryRunOfBlanksOneSpace)
{
    EXPECT_EQ(vex::PastedText("(snowtam 0151\r\neadd\n\n  02170135 09r\t5/2/2"), "(SNOWTAM 0151 EADD 02170135 09R 5/2/2");
    EXPECT_EQ(vex::PastedText("\nwet/wet/wet\r\n"), " WET/WET/WET ");
    EXPECT_EQ(vex::PastedText("a" + kNbsp + kNarrow + "b\x1B\x07" "c\x7F"), "A B C ");
    // Letters beyond ASCII stay as they are.
    EXPECT_EQ(vex::PastedText("gl\xC3\xa4tte"), "GL\xC3\xa4TTE");
    EXPECT_EQ(vex::PastedText(""), "");
}

} // namespace
