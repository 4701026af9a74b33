// Permission bits of unpacked files, which only POSIX systems have.
#include "archive_unpack.h"

#include "update_fixture.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace vex::launcher {
namespace {

TEST(ArchiveUnpack, ReplacedFilesKeepTheirPermissionsAndNewOnesTakeTheEntrys)
{
    // Fixes the umask at 022 so the mode given to entries without their own bits does not depend
    // on the runner's setting; the old mask is put back at the end.
    const mode_t oldMask = ::umask(022);
    test::TempFolder root;
    const std::string support = root / "support";
    test::PutFile(support + "/Private.TXT", "old");
    ::chmod((support + "/Private.TXT").c_str(), 0600);
    test::PutFile(support + "/run.exe", "old");
    ::chmod((support + "/run.exe").c_str(), 0755);
    const std::string zip = support + "/u.zip";
    // private.txt and run.exe replace existing files, which keep their old bits; tool.exe is new
    // and gets its entry's bits without the set-user-ID bit (04000).
    ASSERT_TRUE(test::MakeZip(zip, {{"private.txt", "new", test::UnixMode(0100644)},
                                    {"run.exe", "new", test::UnixMode(0100644)},
                                    {"tool.exe", "new", test::UnixMode(0104750)},
                                    {"data.dat", "new", test::NoUnixMode()}}));
    ASSERT_EQ(UnpackArchive(zip, support), UnpackResult::Done);
    EXPECT_EQ(test::Mode(support + "/Private.TXT"), 0600u);
    EXPECT_EQ(test::Mode(support + "/run.exe"), 0755u);
    EXPECT_EQ(test::Mode(support + "/tool.exe"), 0750u);
    EXPECT_EQ(test::Mode(support + "/data.dat"), 0644u);
    ::umask(oldMask);
}

} // namespace
} // namespace vex::launcher
