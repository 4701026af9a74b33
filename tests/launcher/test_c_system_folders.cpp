/*
 * Checks the two helpers of CSystemFolders that these tests run the same way on every platform:
 * the description text for a folder number, and cutting a buffer at its first null.
 */
#include "c_system_folders.h"

#include <gtest/gtest.h>


namespace {

using vex::launcher::CSystemFolders;

TEST(CSystemFolders, DescriptionGivesTextAndScope)
{
    const struct {
        int csidl;
        const char* text;
    } cases[] = {
        {0, "Desktop (virtual)"},
        {2, "\\Start Menu\\Programs (current user)"},
        {20, "C:\\Windows\\Fonts (system)"},
        {26, "\\Application Data (current user)"},
        {35, "\\Application Data (all users)"},
        {40, "\\{username} (current user)"},
        {41, "x86 system directory on RISC"},
        {49, "Network and Dial-up Connections"},
        {57, "C:\\Windows\\Resources\\{LCID} (system)"},
        {59, "\\Local Settings\\Application Data\\Microsoft\\CD Burning (current user)"},
        {61, "Computers Near Me (virtual)"},
        {0x8000, "Combine with any other CSIDL to force the creation of the associated folder."},
        {15, "{unknown constant}"},
        {50, "{unknown constant}"},
        {51, "{unknown constant}"},
        {52, "{unknown constant}"},
        {60, "{unknown constant}"},
        {62, "{unknown constant}"},
        {0x8000 | 26, "{unknown constant}"},
        {-1, "{unknown constant}"},
    };
    // Numbers with no entry, negative numbers and the 0x8000 flag combined with a known number all
    // give the unknown text, so the flag is described only on its own.
    for (const auto& c : cases)
        EXPECT_EQ(CSystemFolders::Description(c.csidl), c.text) << c.csidl;
}

TEST(CSystemFolders, TrimNullCutsAtTheFirstNull)
{
    using namespace std::string_literals;
    const struct {
        std::string in, out;
    } cases[] = {
        {"C:\\Data", "C:\\Data"},
        {"/home/a\0/rest\0"s, "/home/a"},
        {"\0abc"s, ""},
        {"", ""},
        {"path  \0    "s, "path  "},
    };
    // The strings are built with the s suffix so that embedded nulls stay in them; everything from
    // the first null on is cut, and text before it, spaces included, is kept.
    for (const auto& c : cases)
        EXPECT_EQ(CSystemFolders::TrimNull(c.in), c.out);
}

} // namespace
