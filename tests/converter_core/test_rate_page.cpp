/*
 * Checks ExtractRate against a table of result pages. Each case gives the page text, the rate text
 * to be cut from it (or nullopt when extraction must fail) and whether the service failure mark is
 * expected. Each row becomes its own test instance, named by its what field.
 */
#include "../support/case_names.h"
#include "rate_page.h"

#include <gtest/gtest.h>

namespace {

struct PageCase {
    const char* what;
    std::string page;
    std::optional<std::string> text; // nullopt: the extract fails
    // Compared only when a rate is extracted; a failed extract never reaches this check.
    bool serviceFailed;
};

// The table bears out these rules. The marker is matched in any case, and lines end at CR while a
// lone LF does not end a line. The cut ends at a blank within 20 characters: 19 digits then a
// blank pass, 20 digits fail. Without bld> the cut starts at the line's fourth character.
const PageCase kPages[] = {
    {"CR LF page", "<html>\r\n<div id=currency_converter_result>1 EUR = <span class=bld>1.2345 USD</span>\r\n</html>\r\n",
     "1.2345", false},
    {"lone CR page", "<p>\r<div id=converter_result><span class=bld>0.85 GBP</span>\r", "0.85", false},
    {"markers without regard to case", "<DIV ID=CONVERTER_RESULT><SPAN CLASS=BLD>130.5 JPY</SPAN>\r\n", "130.5", false},
    {"first bld> after the result marker", "<b class=bld>9.9 x</b> converter_result <b class=bld>1.5 AUD</b>", "1.5",
     false},
    {"service failure mark", "<div id=converter_result style=color:red>bld>1 X</div>\r\n", "1", true},
    {"LF-only page is one line", "<style>a{color:red}</style>\n<div id=converter_result>\n<span class=bld>1.1 USD\n",
     "1.1", true},
    {"line break inside the cut is not stored", "converter_result bld>1.5\nUSD x</span>", "1.5", false},
    {"without bld> from the fourth character", "id=converter_result x", "converter_result", false},
    {"blank right after bld>", "converter_result bld> 1.5", "", false},
    {"blank as the 20th character", "converter_result bld>1234567890123456789 x", "1234567890123456789", false},
    {"no blank within 20 characters", "converter_result bld>12345678901234567890 x", std::nullopt, false},
    {"text ends before a blank", "converter_result bld>1.5", std::nullopt, false},
    {"empty line before the result line", "<html>\r\n\r\nconverter_result bld>1 x\r\n", std::nullopt, false},
    {"page without the marker", "<html>\r\n<body>nothing</body>\r\n", std::nullopt, false},
    {"empty page", "", std::nullopt, false},
};

class ExtractRateCase : public testing::TestWithParam<PageCase> {};

TEST_P(ExtractRateCase, CutsTheRate)
{
    const PageCase& c = GetParam();
    const auto got = vex::ExtractRate(c.page);
    // The case stops here when presence differs, so got and c.text are dereferenced only when both
    // hold a value.
    ASSERT_EQ(got.has_value(), c.text.has_value()) << c.what;
    if (got) {
        EXPECT_EQ(got->text, *c.text) << c.what;
        EXPECT_EQ(got->serviceFailed, c.serviceFailed) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, ExtractRateCase, testing::ValuesIn(kPages), vex::test::NamedBy<&PageCase::what>{});

} // namespace
