/*
 * Tests FolderLock. A folder has one holder at a time, even within one process, until that holder
 * is destroyed. Locks on different folders do not affect each other. A missing folder gives
 * Unavailable with the path-not-found number and is not created.
 */
#include "folder_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "../support/temp_folder.h"

namespace {

using vex::platform::FolderLock;
using State = vex::platform::FolderLock::State;

TEST(FolderLock, OneHolderPerFolderUntilItGoes)
{
    vex::test::TempFolder root;
    std::filesystem::create_directories(root / "a");
    std::filesystem::create_directories(root / "b");

    // Kept in an optional so reset can destroy the holder, and release the lock, in the middle of
    // the test.
    std::optional<FolderLock> first(std::in_place, root / "a", "vexTEST");
    EXPECT_EQ(first->state(), State::Acquired);
    EXPECT_FALSE(first->error());
    {
        // Another holder in the same process meets the lock as another
        // process does.
        const FolderLock second(root / "a", "vexTEST");
        EXPECT_EQ(second.state(), State::HeldByOther);
        // HeldByOther is not an error: error() stays false, unlike with Unavailable.
        EXPECT_FALSE(second.error());
        const FolderLock otherFolder(root / "b", "vexTEST");
        EXPECT_EQ(otherFolder.state(), State::Acquired);
    }
    first.reset();
    // Once the first holder is gone, a new lock gets the folder again.
    const FolderLock next(root / "a", "vexTEST");
    EXPECT_EQ(next.state(), State::Acquired);

    // A missing folder is not made.
    const FolderLock missing(root / "missing", "vexTEST");
    EXPECT_EQ(missing.state(), State::Unavailable);
    EXPECT_EQ(missing.error().number, vex::platform::kErrPathNotFound);
    EXPECT_FALSE(std::filesystem::exists(root / "missing"));
}

} // namespace
