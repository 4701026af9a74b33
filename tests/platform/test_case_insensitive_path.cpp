/*
 * Tests the case-insensitive path lookup. ResolveNoCase rewrites each existing component of a path
 * to its spelling on disk and keeps the rest as given. NoCaseResolver does the same while
 * remembering folder names, and the name helpers compare names with ASCII letters folded. Each
 * test builds its tree in a fresh TempFolder and puts that folder's path before every case, so
 * only the part under it varies.
 */
#include "case_insensitive_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/temp_folder.h"

namespace vex::platform {
namespace {

TEST(CaseInsensitivePath, ExistingComponentsAreSpelledAsOnDisk)
{
    test::TempFolder dir;
    const std::string root = dir.path().string();
    std::filesystem::create_directories(dir / "Tech");
    std::filesystem::create_directories(dir / "SUPPORT");
    test::WriteBytes(dir / "Tech/vexSoft.ini", "x");
    test::WriteBytes(dir / "Tech/B.txt", "x");

    struct Case {
        const char* given;
        const char* resolved;
    } const cases[] = {
        {"/tech/vexsoft.ini", "/Tech/vexSoft.ini"},
        {"/TECH/VEXSOFT.INI", "/Tech/vexSoft.ini"},
        {"/Tech/vexSoft.ini", "/Tech/vexSoft.ini"},
        {"/Support", "/SUPPORT"},
        {"/tech/b.txt", "/Tech/B.txt"},
        {"/tech/new/Deeper.txt", "/Tech/new/Deeper.txt"}, // missing: kept as given
        {"/tech//vexsoft.ini", "/Tech//vexSoft.ini"},
    };
    // The root is passed in as it is spelled, so only the part after it is checked. A doubled
    // slash stays doubled. A missing component, new, ends the lookup, and everything from it on is
    // kept as given, so Deeper.txt keeps its capital.
    for (const auto& c : cases)
        EXPECT_EQ(ResolveNoCase(root + c.given), root + c.resolved) << c.given;
    EXPECT_EQ(ResolveNoCase(""), "");
}

TEST(CaseInsensitivePath, ResolverRemembersFolderNamesButChecksThemOnDisk)
{
    test::TempFolder dir;
    const std::string root = dir.path().string();
    test::WriteBytes(dir / "Readme.TXT", "x");
    NoCaseResolver names;
    EXPECT_EQ(names.Resolve(root + "/readme.txt"), root + "/Readme.TXT");

    // Gone since the search: not found any more.
    std::filesystem::remove(dir / "Readme.TXT");
    EXPECT_EQ(names.Resolve(root + "/readme.txt"), root + "/readme.txt");

    // Made by this program: found under its spelling.
    test::WriteBytes(dir / "New.Log", "x");
    names.Added(root + "/New.Log");
    EXPECT_EQ(names.Resolve(root + "/NEW.LOG"), root + "/New.Log");
}

TEST(CaseInsensitivePath, NamesCompareWithAsciiLettersFoldedToLowerCase)
{
    // Case is folded but nothing else is: a trailing blank makes a different name.
    EXPECT_TRUE(NamesEqualNoCase("vexSoft.INI", "VEXSOFT.ini"));
    EXPECT_FALSE(NamesEqualNoCase("a.txt", "a.txt "));
    EXPECT_LT(CompareNamesNoCase("a_b", "AB"), 0); // '_' (0x5F) before 'b'
    EXPECT_LT(CompareNamesNoCase("readme", "Z"), 0);
    // A name that is a prefix of another sorts first.
    EXPECT_LT(CompareNamesNoCase("a", "a.txt"), 0);
    // Exactly one slash joins the parts when the first ends with one and the second starts with
    // one.
    EXPECT_EQ(JoinPath("/s/", "/tech"), "/s/tech");
}

} // namespace
} // namespace vex::platform
