// The folders of the XDG conventions that stand in for the shell's special
// folders on POSIX.
#include "c_system_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/temp_folder.h"
#include "../support/scoped_env.h"

namespace {

using vex::launcher::CSystemFolders;
using vex::test::ScopedEnv;
using vex::test::TempFolder;

TEST(CSystemFolders, NoShfolderHereSoNotEnhanced)
{
    EXPECT_FALSE(CSystemFolders().Enhanced());
}

// Each test gets HOME set to its own temporary folder and both XDG base variables unset, so every
// expected path can be derived from the temporary folder.
class CsidlFolders : public ::testing::Test {
protected:
    TempFolder home;
    ScopedEnv homeEnv{"HOME", home.path().string()};
    ScopedEnv dataEnv{"XDG_DATA_HOME", nullptr};
    ScopedEnv configEnv{"XDG_CONFIG_HOME", nullptr};
};

TEST_F(CsidlFolders, AppDataFollowsXdgDataHomeOnTheItemListRoute)
{
    // Without a usable XDG_DATA_HOME the data folder is HOME/.local/share; unset, empty and
    // relative values all count as unusable, and a trailing slash is dropped.
    const std::string fallback = home / ".local/share";
    const struct {
        const char* dataHome;
        std::string expected;
    } cases[] = {
        {nullptr, fallback},
        {"", fallback},
        {"relative/share", fallback},
        {"/srv/data/", "/srv/data"},
    };
    for (const auto& c : cases) {
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        // The path is given even before the folder exists.
        EXPECT_EQ(CSystemFolders().Path(26, true, false), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
        // Even with its third argument true, this route does not create the folder, as the check
        // after the loop shows.
        EXPECT_EQ(CSystemFolders().Path(26, false, true), c.expected);
    }
    EXPECT_FALSE(std::filesystem::exists(fallback)) << "the item-list route created a folder";
}

TEST_F(CsidlFolders, FoldersWithoutCounterpartOrUnknownAreEmptyOnBothRoutes)
{
    for (bool enhanced : {false, true}) {
        // The numbers mix folders with no POSIX counterpart and unknown values such as 255 and -1;
        // each gives an empty path and is never reported as existing, on either route.
        for (int csidl : {1, 3, 6, 10, 15, 33, 41, 50, 62, 255, -1}) {
            EXPECT_EQ(CSystemFolders(enhanced).Path(csidl, true, true), "") << csidl;
            EXPECT_FALSE(CSystemFolders(enhanced).Exists(csidl)) << csidl;
        }
    }
}

TEST_F(CsidlFolders, EnhancedRouteNeedsTheFolderOrCreatesIt)
{
    const std::string appData = home / ".local/share";
    const CSystemFolders folders(true);
    // On the enhanced route a missing folder yields an empty path unless the third argument is
    // true, in which case the folder is created and its path returned.
    EXPECT_EQ(folders.Path(26, true, false), "");
    EXPECT_FALSE(folders.Exists(26));
    EXPECT_EQ(folders.Path(26, true, true), appData);
    EXPECT_TRUE(std::filesystem::is_directory(appData));
    EXPECT_TRUE(folders.Exists(26));
    EXPECT_EQ(folders.Path(26, false, false), appData);
}

TEST_F(CsidlFolders, ExistsOnTheItemListRouteAsksTheFileSystem)
{
    const CSystemFolders folders(false);
    EXPECT_FALSE(folders.Exists(26));
    std::filesystem::create_directories(home / ".local/share");
    // Exists asks the disk on each call, so creating the folder between two calls changes the
    // answer.
    EXPECT_TRUE(folders.Exists(26));
    EXPECT_TRUE(folders.Exists(40));
}

TEST_F(CsidlFolders, UserFoldersComeFromUserDirsFile)
{
    ScopedEnv config("XDG_CONFIG_HOME", home / "cfg");
    std::filesystem::create_directories(home / "cfg");
    // A value may start with $HOME, which is expanded, or be absolute; a relative value like the
    // pictures entry is ignored, and the default under HOME is used for it, as for entries the
    // file lacks.
    vex::test::WriteBytes(home / "cfg/user-dirs.dirs", "# written by the desktop\n"
                                                        "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n"
                                                        "XDG_MUSIC_DIR=\"/media/music\"\n"
                                                        "XDG_PICTURES_DIR=\"relative\"\n");
    const CSystemFolders folders;
    EXPECT_EQ(folders.Path(5, true, false), home / "Papers");
    EXPECT_EQ(folders.Path(13, true, false), "/media/music");
    EXPECT_EQ(folders.Path(39, true, false), home / "Pictures");
    EXPECT_EQ(folders.Path(16, true, false), home / "Desktop");
    EXPECT_EQ(folders.Path(40, true, false), home.path().string());
}

TEST_F(CsidlFolders, PathThatDoesNotFitIsEmpty)
{
    // A path of 259 characters still fits; one more character makes Path return empty rather than
    // a cut path.
    const std::string longest(259, 'a');
    ScopedEnv dataHome("XDG_DATA_HOME", "/" + longest.substr(1));
    EXPECT_EQ(CSystemFolders().Path(26, true, false), "/" + longest.substr(1));
    ScopedEnv tooLong("XDG_DATA_HOME", "/" + longest);
    EXPECT_EQ(CSystemFolders().Path(26, true, false), "");
}

TEST_F(CsidlFolders, SystemTemporaryAndWindowsDirectories)
{
    const CSystemFolders folders;
    {
        // A trailing slash is dropped, and folder 37 gives the same directory as SysDir.
        ScopedEnv named("VEX_SYSTEM_DIR", "/opt/suite/system/");
        EXPECT_EQ(folders.SysDir(), "/opt/suite/system");
        EXPECT_EQ(folders.Path(37, true, false), "/opt/suite/system");
    }
    // Unset, empty and relative values all fall back to .local/lib/vexsoft under HOME.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative"}) {
        ScopedEnv named("VEX_SYSTEM_DIR", unusable);
        EXPECT_EQ(folders.SysDir(), home / ".local/lib/vexsoft");
    }
    {
        ScopedEnv tmp("TMPDIR", "/var/tmp/me/");
        // TmpDir keeps TMPDIR as given, trailing slash included, and falls back to /tmp/ when it
        // is unset.
        EXPECT_EQ(folders.TmpDir(), "/var/tmp/me/");
    }
    {
        ScopedEnv tmp("TMPDIR", nullptr);
        EXPECT_EQ(folders.TmpDir(), "/tmp/");
    }
    EXPECT_EQ(folders.WinDir(), "/usr");
}

} // namespace
