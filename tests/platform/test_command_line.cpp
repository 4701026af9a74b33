#include "command_line.h"

#include <gtest/gtest.h>

namespace vex::platform {
namespace {

TEST(QuoteArgument, EveryArgumentReadsBackAsGiven)
{
    // Each expected text split by the Windows rule gives the argument back:
    // 2n backslashes before a quotation mark are n backslashes, 2n+1 are n
    // and a literal mark; backslashes elsewhere are themselves.
    const struct {
        const char* argument;
        const char* quoted;
    } cases[] = {
        {"plain", "plain"},
        {"C:\\Suite\\data", "C:\\Suite\\data"},
        {"", "\"\""},
        {"two  blanks ", "\"two  blanks \""},
        {"tab\there", "\"tab\there\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"\"", "\"\\\"\""},
        {"C:\\My Suite\\", "\"C:\\My Suite\\\\\""},
        {"a\\\\\"b", "\"a\\\\\\\\\\\"b\""},
        {"end\\\\ x", "\"end\\\\ x\""},
        {"a;b|c&d", "a;b|c&d"},
        {"%PATH%", "%PATH%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuoteArgument(c.argument), c.quoted) << c.argument;
}

TEST(CommandLineFor, QuotesTheProgramAndEachArgument)
{
    EXPECT_EQ(CommandLineFor("C:\\Program Files\\vex\\vexapp1.exe", {"C:\\My Suite", "x"}),
              "\"C:\\Program Files\\vex\\vexapp1.exe\" \"C:\\My Suite\" x");
    EXPECT_EQ(CommandLineFor("C:\\a.exe", {}), "\"C:\\a.exe\"");
    // A program name cannot hold a quotation mark; one that did would end
    // the first word early and make the rest arguments.
    EXPECT_EQ(CommandLineFor("C:\\a\" evil.exe", {"x"}), std::nullopt);
}

} // namespace
} // namespace vex::platform
