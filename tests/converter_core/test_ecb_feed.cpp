#include "ecb_feed.h"
#include "ecb_feed_text.h"
#include "rate_text.h"

#include <gtest/gtest.h>

using vex::testing_rig::EcbFeedText;
using vex::testing_rig::FeedRates;

namespace {

const FeedRates kTwo = {{"USD", "1.0876"}, {"JPY", "162.85"}};

TEST(ParseEcbFeed, ReadsTheDayAndTheRateTexts)
{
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

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

const std::string kGood = EcbFeedText("2024-03-01", kTwo);
const std::string kBomb =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE gesmes:Envelope [\n <!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n"
    " <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
    " <!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
    " <!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
    " <!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
    " <!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n"
    " <!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n]>\n" +
    Replaced(kGood.substr(kGood.find("<gesmes:Envelope")), "gesmes:subject>Reference rates", "gesmes:subject>&g;");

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
};

TEST(ParseEcbFeed, RefusesWhatIsNotACompleteFeed)
{
    for (const NotAFeed& n : kNotFeeds)
        EXPECT_FALSE(vex::ParseEcbFeed(n.body).has_value()) << n.what;
    // The predefined entities are fine.
    EXPECT_TRUE(vex::ParseEcbFeed(Replaced(kGood, "Reference rates", "Rates &amp; more &lt;&gt;&quot;&apos;")));
}

TEST(IsRateText, PositiveFiniteDecimalNumbersOnly)
{
    const std::pair<std::string, bool> cases[] = {
        {"1.0876", true}, {"162.85", true}, {"158", true},  {"0.5", true},   {".5", true},    {"0012.50", true},
        {"", false},      {".", false},     {"0", false},   {"0.0000", false}, {"abc", false}, {"-1", false},
        {"+1", false},    {"1e999", false}, {"1e2", false}, {"nan", false},  {"inf", false},  {"1.2.3", false},
        {" 1.5", false},  {"1.5 ", false},  {"1,5", false}, {std::string(400, '9'), false},
        {"0." + std::string(400, '0') + "1", false},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(vex::IsRateText(text), ok) << text;
}

} // namespace
