// The command line of vexAEROMATE, read by the same code main() uses.
#include "options.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the arguments handed to ParseOptions, the options it must return, and the
// exact error text, which is empty when no error is expected.
struct OptionsCase {
    const char* name;
    std::vector<std::string> arguments;
    vex::Options expected;
    std::string error;
};

// Builds the expected options of a script run, with locale and folder empty unless given. For
// example, Script("-") stands for a script read from standard input with no other option.
vex::Options Script(std::string file, std::string locale = {}, std::string folder = {})
{
    vex::Options o;
    o.haveScript = true;
    o.script = std::move(file);
    o.locale = std::move(locale);
    o.folder = std::move(folder);
    return o;
}

// Expected options of a window start: haveScript stays false and only locale and folder are set.
vex::Options Window(std::string locale, std::string folder)
{
    vex::Options o;
    o.locale = std::move(locale);
    o.folder = std::move(folder);
    return o;
}

vex::Options Help()
{
    vex::Options o;
    o.help = true;
    return o;
}

vex::Options Version()
{
    vex::Options o;
    o.version = true;
    return o;
}

TEST(ParseOptions, ReadsEachOptionAndItsValue)
{
    const OptionsCase cases[] = {
        {"nothing opens the window", {}, {}, ""},
        {"all three", {"--script", "run.txt", "--locale", "de_DE", "--folder", "/tmp/x"},
         Script("run.txt", "de_DE", "/tmp/x"), ""},
        {"standard input", {"--script", "-"}, Script("-"), ""},
        {"values that look like options", {"--folder", "--script", "--locale", "--help"},
         Window("--help", "--script"), ""},
        {"an empty value is a value", {"--script", ""}, Script(""), ""},
        {"the last value counts", {"--locale", "de_DE", "--locale", "fr_FR"}, Window("fr_FR", ""), ""},
        {"--help ends the reading", {"--help", "--bogus"}, Help(), ""},
        {"-h", {"--locale", "de_DE", "-h"}, [] {
             // The locale read before -h is kept. Reading stops at the help option and does not
             // undo what came before it.
             vex::Options o = Help();
             o.locale = "de_DE";
             return o;
         }(), ""},
        {"--version", {"--version", "--script"}, Version(), ""},
        {"unknown option", {"--locale", "de_DE", "--scirpt", "x"}, Window("de_DE", ""), "unknown option --scirpt"},
        {"a bare word", {"run.txt"}, {}, "unknown option run.txt"},
        {"missing value", {"--script", "x", "--folder"}, Script("x"), "--folder needs a value"},
    };
    // Options read before an error stay in parsed.options, as the unknown-option row (locale
    // de_DE) and the missing-value row (script x) expect.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The argument list holds no program name. A bare first word such as run.txt is already
        // read as an option and refused.
        const vex::ParsedOptions parsed = vex::ParseOptions(c.arguments);
        EXPECT_EQ(parsed.error, c.error);
        const vex::Options& o = parsed.options;
        EXPECT_EQ(o.help, c.expected.help);
        EXPECT_EQ(o.version, c.expected.version);
        EXPECT_EQ(o.haveScript, c.expected.haveScript);
        EXPECT_EQ(o.script, c.expected.script);
        EXPECT_EQ(o.locale, c.expected.locale);
        EXPECT_EQ(o.folder, c.expected.folder);
    }
}

} // namespace
