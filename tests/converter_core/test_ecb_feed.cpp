/*
 * Tests that ParseEcbFeed reads the day, its day number and the raw rate texts from a feed built
 * by EcbFeedText, and refuses bodies that are not one complete feed. Refused bodies include
 * incomplete or foreign documents, entity declarations, deep nesting and impossible calendar days.
 * Every broken variant is made by text surgery on the one good feed kGood, so each case differs
 * from a valid feed in one place. IsRateText is checked separately: it accepts positive finite
 * decimal texts within single-precision range and at most 254 characters long.
 */
#include "ecb_feed.h"
#include "ecb_feed_text.h"
#include "rate_text.h"

#include <gtest/gtest.h>

using vex::testing_rig::EcbFeedText;
using vex::testing_rig::FeedRates;

namespace {

// Two rates that build kGood, the base for every variant below.
const FeedRates kTwo = {{"USD", "1.0876"}, {"JPY", "162.85"}};

TEST(ParseEcbFeed, ReadsTheDayAndTheRateTexts)
{
    // Attributes may be quoted with either quote character. Rate texts come back untouched, so
    // "162.850" keeps its zero and "abc" is kept: the parser does not apply IsRateText.
    for (const char quote : {'\'', '"'}) {
        const auto feed = vex::ParseEcbFeed(EcbFeedText("2024-03-01", {{"USD", "1.0876"}, {"JPY", "162.850"}, {"XYZ", "abc"}}, quote));
        ASSERT_TRUE(feed.has_value()) << quote;
        EXPECT_EQ(feed->time, "2024-03-01");
        const std::map<std::string, std::string> expected{{"USD", "1.0876"}, {"JPY", "162.850"}, {"XYZ", "abc"}};
        EXPECT_EQ(feed->rates, expected);
    }
}

TEST(ParseEcbFeed, OnlyTheFirstDayAndTheFirstEntryOfACodeCount)
{
    std::string body = EcbFeedText("2024-03-01", {{"USD", "1.0876"}, {"USD", "9"}});
    // Inserts a second dated cube for an earlier day after the first one. Neither its day nor its
    // GBP rate may appear, and the duplicate USD keeps its first value.
    body.replace(body.find("\t</Cube>\n</gesmes"), 0, "\t\t<Cube time='2024-02-29'><Cube currency='GBP' rate='0.85'/></Cube>\n");
    const auto feed = vex::ParseEcbFeed(body);
    ASSERT_TRUE(feed.has_value());
    EXPECT_EQ(feed->time, "2024-03-01");
    EXPECT_EQ(feed->rates, (std::map<std::string, std::string>{{"USD", "1.0876"}}));
}

struct NotAFeed {
    const char* what;
    std::string body;
};

// Replaces only the first occurrence, so "from" must occur in the text.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

const std::string kGood = EcbFeedText("2024-03-01", kTwo);
// Each entity repeats the previous one sixteen times, so &g; would expand to 36 × 16^6 =
// 603,979,776 characters. kGood's own prolog is cut off so that the DOCTYPE stands before the
// root.
const std::string kBomb =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE gesmes:Envelope [\n <!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n"
    " <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
    " <!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
    " <!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
    " <!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
    " <!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n"
    " <!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n]>\n" +
    Replaced(kGood.substr(kGood.find("<gesmes:Envelope")), "gesmes:subject>Reference rates", "gesmes:subject>&g;");

// Every body here must make ParseEcbFeed return no value.
const NotAFeed kNotFeeds[] = {
    {"empty", ""},
    {"truncated", kGood.substr(0, kGood.size() / 2)},
    {"truncated after the last rate", kGood.substr(0, kGood.find("\t\t</Cube>"))},
    {"not XML", "<html><body><p>Service unavailable<br></body></html>"},
    {"another root", Replaced(Replaced(kGood, "<gesmes:Envelope", "<Envelope"), "</gesmes:Envelope>", "</Envelope>")},
    {"no time", Replaced(kGood, " time='2024-03-01'", "")},
    {"time not a day", Replaced(kGood, "2024-03-01", "1 March 2024")},
    {"no rates", EcbFeedText("2024-03-01", {})},
    {"rates outside the dated cube", Replaced(kGood, "<Cube time='2024-03-01'>", "<Cube time='2024-03-01'/><Cube>")},
    {"entity bomb", kBomb},
    {"external entity", "<?xml version=\"1.0\"?>\n<!DOCTYPE gesmes:Envelope [ <!ENTITY x SYSTEM \"file:///etc/hostname\"> ]>\n" +
                            Replaced(kGood.substr(kGood.find("<gesmes:Envelope")), "1.0876", "&x;")},
    {"document type alone", "<!DOCTYPE gesmes:Envelope>\n" + kGood.substr(kGood.find("<gesmes:Envelope"))},
    {"undeclared entity", Replaced(kGood, "1.0876", "&x;")},
    {"text after the root", kGood + "<more/>"},
    // The feed is four levels deep; nesting far beyond that is refused
    // before the parser's memory grows with it.
    {"nested deeply", Replaced(kGood, "<gesmes:Sender>", "<gesmes:Sender>" + Repeat("<a>", 200000) + Repeat("</a>", 200000))},
    {"nested seventeen deep", Replaced(kGood, "<gesmes:Sender>", "<gesmes:Sender>" + Repeat("<a>", 15) + Repeat("</a>", 15))},
    // Days that are no days of the calendar.
    {"30 February", Replaced(kGood, "2024-03-01", "2026-02-30")},
    {"month 13", Replaced(kGood, "2024-03-01", "2026-13-45")},
    {"day zero", Replaced(kGood, "2024-03-01", "0000-00-00")},
    {"29 February of a common year", Replaced(kGood, "2024-03-01", "2025-02-29")},
};

TEST(ParseEcbFeed, RefusesWhatIsNotACompleteFeed)
{
    for (const NotAFeed& n : kNotFeeds)
        EXPECT_FALSE(vex::ParseEcbFeed(n.body).has_value()) << n.what;
    // The predefined entities are fine, and so is nesting up to sixteen
    // levels.
    EXPECT_TRUE(vex::ParseEcbFeed(Replaced(kGood, "Reference rates", "Rates &amp; more &lt;&gt;&quot;&apos;")));
    // Envelope and Sender plus fourteen extra elements make sixteen levels, the most accepted;
    // fifteen extra elements make the seventeen refused above.
    EXPECT_TRUE(vex::ParseEcbFeed(Replaced(kGood, "<gesmes:Sender>", "<gesmes:Sender>" + Repeat("<a>", 14) + Repeat("</a>", 14))));
}

TEST(ParseEcbFeed, TheDayAsADayNumber)
{
    // Day numbers count from 1899-12-30 as day 0. 2024-03-01 is 45352 and 2024-02-29 is one less,
    // so the leap day is counted.
    for (const auto& [time, day] : {std::pair<std::string, long>{"2024-03-01", 45352}, {"2024-02-29", 45351},
                                    {"9999-12-31", 2958465}, {"1899-12-30", 0}}) {
        const auto feed = vex::ParseEcbFeed(Replaced(kGood, "2024-03-01", time));
        ASSERT_TRUE(feed.has_value()) << time;
        EXPECT_EQ(feed->day, day) << time;
    }
}

TEST(IsRateText, PositiveFiniteDecimalNumbersOnly)
{
    // The bounds follow single precision: 340282346638528859811704183484516925440 is its largest
    // value, while 3.4028236e38 lies past it. 1.18e-38 is at the smallest full-precision value,
    // while 1e-38 lies below it. The last three cases bound the text at 254 characters.
    const std::pair<std::string, bool> cases[] = {
        {"1.0876", true}, {"162.85", true}, {"158", true},  {"0.5", true},   {".5", true},    {"0012.50", true},
        {"", false},      {".", false},     {"0", false},   {"0.0000", false}, {"abc", false}, {"-1", false},
        {"+1", false},    {"1e999", false}, {"1e2", false}, {"nan", false},  {"inf", false},  {"1.2.3", false},
        {" 1.5", false},  {"1.5 ", false},  {"1,5", false}, {std::string(400, '9'), false},
        {"0." + std::string(400, '0') + "1", false},
        // Within single precision, in which the page reads a rate: up to its
        // largest number, down to its smallest number with full precision.
        {std::string(39, '9'), false}, {std::string(300, '1'), false},
        {"340282346638528859811704183484516925440", true}, {"340282360000000000000000000000000000000", false},
        {"0.0000000000000000000000000000000000000118", true}, {"0.00000000000000000000000000000000000001", false},
        // As long as a stored value reads back whole (254 characters).
        {"1." + std::string(252, '0'), true}, {"1." + std::string(253, '0'), false},
        {"1." + std::string(254, '5'), false},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(vex::IsRateText(text), ok) << text;
}

} // namespace
