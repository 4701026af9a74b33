/*
 * Checks on POSIX that FolderLock locks the folder itself rather than a file in it. So it works in
 * a folder that cannot be written, is seen through a symbolic link to the folder, and leaves the
 * folder empty. A plain file given as the folder gives Unavailable.
 */
#include "folder_lock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "../support/temp_folder.h"

namespace {

using vex::platform::FolderLock;
using State = vex::platform::FolderLock::State;

TEST(FolderLock, TheFolderItselfIsLockedAndNothingIsWrittenIntoIt)
{
    vex::test::TempFolder root;
    const std::string folder = root / "suite";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directory_symlink(folder, root / "link");
    ::chmod(folder.c_str(), 0555);

    // Mode 0555 forbids new entries, so getting the lock here needs no file made in the folder.
    const FolderLock held(folder, "vexTEST");
    EXPECT_EQ(held.state(), State::Acquired);
    const FolderLock throughLink(root / "link", "vexTEST");
    EXPECT_EQ(throughLink.state(), State::HeldByOther);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    ::chmod(folder.c_str(), 0755);

    vex::test::WriteBytes(root / "file", "x");
    const FolderLock notAFolder(root / "file", "vexTEST");
    EXPECT_EQ(notAFolder.state(), State::Unavailable);
    // A plain file reports path-not-found, the same number as a missing folder.
    EXPECT_EQ(notAFolder.error().number, vex::platform::kErrPathNotFound);
}

} // namespace
