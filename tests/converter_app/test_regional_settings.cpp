// Regional number symbols by locale name, from Qt's locale data, and the
// warning for a name that Qt does not know.
#include "../support/scoped_env.h"
#include "regional_settings.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(RegionalSettings, SymbolsOfKnownLocalesWithoutWarning)
{
    const struct {
        const char* name;
        const char* decimal;
        const char* group;
    } cases[] = {
        {"en_US", ".", ","},
        {"de_DE", ",", "."},
        {"fr_FR", ",", "\xE2\x80\xAF"}, // narrow no-break space
        {"de_CH", ".", "\xE2\x80\x99"}, // right single quotation mark
        {"de", ",", "."},               // the language alone
        {"en-GB", ".", ","},
        {"de_DE.UTF-8", ",", "."}, // as LANG writes it
        {"de_AT@euro", ",", "\xC2\xA0"},
        {"es_419", ".", ","},
        {"C", ".", ","},
        {"POSIX", ".", ","},
        {"C.UTF-8", ".", ","},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream warnings;
        const vex::Regional r = vex::RegionalSettings(c.name, warnings);
        EXPECT_EQ(r.decimal, c.decimal);
        EXPECT_EQ(r.group, c.group);
        EXPECT_EQ(warnings.str(), "");
    }
}

TEST(RegionalSettings, UnknownNameWarnsAndNamesTheLocaleUsed)
{
    const struct {
        const char* name;
        const char* warning;
        const char* decimal;
    } cases[] = {
        {"klingon", "vexAEROMATE: unknown locale klingon; using C\n", "."},
        {"xx_YY", "vexAEROMATE: unknown locale xx_YY; using C\n", "."},
        {"de DE", "vexAEROMATE: unknown locale de DE; using C\n", "."},
        // Qt knows the language but not the territory and picks its own.
        {"de_XX", "vexAEROMATE: unknown locale de_XX; using de_DE\n", ","},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream warnings;
        EXPECT_EQ(vex::RegionalSettings(c.name, warnings).decimal, c.decimal);
        EXPECT_EQ(warnings.str(), c.warning);
    }
}

// No name: the user's locale for numbers, LC_ALL before LC_NUMERIC before
// LANG, an empty value as unset; never a warning.
TEST(RegionalSettings, UsersLocaleFollowsTheNumericCategory)
{
    const struct {
        const char* all;
        const char* numeric;
        const char* lang;
        const char* decimal;
        const char* group;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", ",", "."},
        {nullptr, "de_DE", "en_US", ",", "."},
        {nullptr, "en_US", "de_DE", ".", ","},
        {"fr_FR", "de_DE", "en_US", ",", "\xE2\x80\xAF"},
        {"", "", "de_CH", ".", "\xE2\x80\x99"},
        {nullptr, nullptr, nullptr, ".", ","},
        {nullptr, nullptr, "klingon", ".", ","},
        {nullptr, nullptr, "de_XX", ",", "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.all ? c.all : "-") + " " + (c.numeric ? c.numeric : "-") + " " +
                     (c.lang ? c.lang : "-"));
        vex::test::ScopedEnv all("LC_ALL", c.all), numeric("LC_NUMERIC", c.numeric), lang("LANG", c.lang);
        std::ostringstream warnings;
        const vex::Regional r = vex::RegionalSettings("", warnings);
        EXPECT_EQ(r.decimal, c.decimal);
        EXPECT_EQ(r.group, c.group);
        EXPECT_EQ(warnings.str(), "");
    }
}

} // namespace
