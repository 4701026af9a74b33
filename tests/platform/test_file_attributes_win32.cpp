// The file attributes that lock a file here, and what the suite's file
// services make of them.
#include "atomic_file.h"
#include "file_actions.h"
#include "file_copy.h"
#include "move_checks.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "../support/temp_folder.h"

namespace vex::platform {
namespace {

// GetFileAttributesA returns INVALID_FILE_ATTRIBUTES, all bits set, for a path it cannot read, so
// the masks below would then see every attribute.
DWORD Attributes(const std::string& path) { return ::GetFileAttributesA(path.c_str()); }

// ASSERT_TRUE in a void helper ends only this helper on failure, not the calling test.
void SetAttributes(const std::string& path, DWORD attributes) { ASSERT_TRUE(::SetFileAttributesA(path.c_str(), attributes)); }

TEST(FileAttributes, ReadOnlyFileIsRefusedUntilMadeWritable)
{
    test::TempFolder dir;
    const std::string file = dir / "vexAEROMATE.ini";
    test::WriteBytes(file, "[S]\r\nk=1\r\n");
    // Read-only, hidden and system together: MakeWritable below must clear all three.
    SetAttributes(file, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);

    // Replacing a read-only file gives the permission number and does not clear the attribute
    // itself.
    EXPECT_EQ(ReplaceFileAtomically(file, "new").number, kErrPermissionDenied);
    EXPECT_EQ(test::ReadBytes(file), "[S]\r\nk=1\r\n");
    // With a missing source the file-not-found number is given, not the locked target's permission
    // number.
    EXPECT_EQ(CheckCopy(dir / "missing", file).number, kErrFileNotFound);
    test::WriteBytes(dir / "source.ini", "copy");
    EXPECT_EQ(CheckCopy(dir / "source.ini", file).number, kErrPermissionDenied);

    // After the bits are cleared, each call that was refused succeeds; a false error value means
    // success.
    MakeWritable(file);
    EXPECT_EQ(Attributes(file) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), 0u);
    EXPECT_FALSE(CheckCopy(dir / "source.ini", file));
    EXPECT_FALSE(ReplaceFileAtomically(file, "new"));
    EXPECT_EQ(test::ReadBytes(file), "new");
    EXPECT_FALSE(CopyFileReplacing(dir / "source.ini", file));
    EXPECT_EQ(test::ReadBytes(file), "copy");
}

TEST(FileAttributes, CopyKeepsReadOnlyAndTheModificationTime)
{
    test::TempFolder dir;
    const std::string source = dir / "a.hlp";
    test::WriteBytes(source, "help");
    // Thirty hours back, so a copy that stamped the current time instead would be caught.
    const std::filesystem::file_time_type when = std::filesystem::last_write_time(source) - std::chrono::hours(30);
    std::filesystem::last_write_time(source, when);
    SetAttributes(source, FILE_ATTRIBUTE_READONLY);

    ASSERT_FALSE(CopyFileReplacing(source, dir / "b.hlp"));
    EXPECT_EQ(test::ReadBytes(dir / "b.hlp"), "help");
    EXPECT_NE(Attributes(dir / "b.hlp") & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(std::filesystem::last_write_time(dir / "b.hlp"), when);
    // Read-only is cleared again so the temporary folder's cleanup can remove both files.
    SetAttributes(source, FILE_ATTRIBUTE_NORMAL);
    SetAttributes(dir / "b.hlp", FILE_ATTRIBUTE_NORMAL);
}

TEST(FileAttributes, OpenFileWithoutSharingCannotBeMovedAndIsSeenOpen)
{
    test::TempFolder dir;
    const std::string file = dir / "LOGBOOK.MDB";
    test::WriteBytes(file, "data");
    // Share mode 0 allows no other open of the file while h is open, so moving it is refused.
    const HANDLE h = ::CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // The check and the move both give the permission number; after CloseHandle both succeed and
    // the content arrives under the new name.
    EXPECT_EQ(CheckMove(file, dir / "moved.mdb").number, kErrPermissionDenied);
    EXPECT_EQ(MoveFileReplacing(file, dir / "moved.mdb").number, kErrPermissionDenied);
    ::CloseHandle(h);
    EXPECT_FALSE(CheckMove(file, dir / "moved.mdb"));
    EXPECT_FALSE(MoveFileReplacing(file, dir / "moved.mdb"));
    EXPECT_EQ(test::ReadBytes(dir / "moved.mdb"), "data");
}

} // namespace
} // namespace vex::platform
