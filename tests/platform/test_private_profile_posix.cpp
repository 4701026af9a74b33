// Writes of a settings file where POSIX facts decide: a symbolic link to it
// and its permission bits.
#include "private_profile.h"
#include "../support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

using vex::platform::WritePrivateProfileString;
using vex::test::ReadBytes;
using vex::test::TempFolder;
using vex::test::WriteBytes;
namespace fs = std::filesystem;

namespace {

TEST(WriteProfileFile, ReplacesAtomicallyAndKeepsFileIdentity)
{
    TempFolder dir;
    const std::string real = dir / "real.ini";
    const std::string link = dir / "link.ini";
    WriteBytes(real, "[S]\r\nk=1\r\n");
    ::chmod(real.c_str(), 0640);
    fs::create_symlink(real, link);

    ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "[S]\r\nk=2\r\n");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Nothing but the two names and the lock file of the file written is
    // left in the folder.
    EXPECT_TRUE(fs::is_regular_file(dir / ".real.ini.lock"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 3);
}

} // namespace
