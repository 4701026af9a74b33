/*
 * Checks two base-folder helpers: StripTrailingBackslash, and how SetBaseFolder joins and trims
 * the launcher's arguments.
 */
#include "base_folder.h"

#include <gtest/gtest.h>


namespace {

using namespace vex::launcher;

TEST(StripTrailingBackslash, RemovesOneTrailingSeparator)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"D:\\Apps\\Log", "D:\\Apps\\Log"},
        {"D:\\Apps\\Log\\", "D:\\Apps\\Log"},
        {"E:\\", "E:"},
        {"C:\\\\", "C:\\"},
        {"/opt/suite/", "/opt/suite"},
        {"/", ""},
        {"", ""},
        {"   ", ""},
        {" \\", " "},
        {" x\\ ", " x\\ "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripTrailingBackslash(c.in), c.out) << "[" << c.in << "]";
}

TEST(SetBaseFolder, TrimmedArgumentText)
{
    const struct {
        std::vector<std::string> arguments;
        std::string base;
    } cases[] = {
        {{"/srv/Suite  "}, "/srv/Suite"},
        {{"  /srv/Suite"}, "/srv/Suite"},
        {{"/srv/My", "Suite"}, "/srv/My Suite"},
        {{"/srv/My", "", "Suite"}, "/srv/My  Suite"},
        {{"\"/srv/Suite\""}, "\"/srv/Suite\""},
        {{"\t/srv\t"}, "\t/srv\t"},
    };
    // Arguments are joined with single spaces, so an empty argument yields two spaces; only spaces
    // at the ends are trimmed, while tabs and quotes are kept.
    for (const auto& c : cases) {
        LauncherState state;
        state.Arguments = c.arguments;
        SetBaseFolder(state);
        EXPECT_EQ(state.BaseFolder, c.base) << "[" << ArgumentText(c.arguments) << "]";
    }
}

} // namespace
