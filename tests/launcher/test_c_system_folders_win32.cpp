// The shell's special folders and the system's directories, compared with
// the folders the system names in its environment.
#include "c_system_folders.h"

#include <gtest/gtest.h>

#include "environment_variables.h"

namespace {

using vex::launcher::CSystemFolders;

std::string Variable(const char* name) { return vex::platform::EnvironmentValue(name).value_or("(unset)"); }

TEST(CSystemFolders, ShfolderIsHereSoEnhanced) { EXPECT_TRUE(CSystemFolders().Enhanced()); }

TEST(CSystemFolders, KnownFoldersOnBothRoutes)
{
    for (const bool enhanced : {true, false}) {
        SCOPED_TRACE(enhanced ? "enhanced" : "item list");
        const CSystemFolders folders(enhanced);
        EXPECT_TRUE(folders.Exists(26));
        EXPECT_EQ(folders.Path(26, true, false), Variable("APPDATA"));
        EXPECT_EQ(folders.Path(28, true, false), Variable("LOCALAPPDATA"));
        EXPECT_EQ(folders.Path(40, true, false), Variable("USERPROFILE"));
        EXPECT_EQ(folders.Path(36, true, false), Variable("SystemRoot"));
        // Virtual folders have no path; an unknown number names nothing.
        for (const int csidl : {3, 10, 17, 99}) {
            EXPECT_EQ(folders.Path(csidl, true, false), "") << csidl;
            EXPECT_FALSE(folders.Exists(csidl)) << csidl;
        }
    }
}

TEST(CSystemFolders, SystemTemporaryAndWindowsDirectories)
{
    const CSystemFolders folders;
    EXPECT_EQ(folders.WinDir(), Variable("SystemRoot"));
    EXPECT_EQ(folders.SysDir(), Variable("SystemRoot") + "\\system32");
    EXPECT_EQ(folders.TmpDir(), Variable("TEMP") + "\\");
}

} // namespace
