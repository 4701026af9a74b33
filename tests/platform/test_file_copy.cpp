/*
 * Tests the POSIX copy services. CopyFileReplacing carries content, mode bits and the modification
 * time to the nanosecond, and it replaces a symbolic link instead of writing through it. Failures
 * of copy and move give the file-layer error numbers. CopyBatch stages copies without touching
 * their targets, applies them in staging order at Commit and stops at the first failure; copies
 * that are never committed leave no file behind. Entries counts a folder's entries so each test
 * can check that no temporary file stays.
 */
#include "file_copy.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "../support/temp_folder.h"

namespace vex::platform {
namespace {

struct timespec MTime(const std::string& path)
{
    struct stat st{};
    ::stat(path.c_str(), &st);
    return st.st_mtim;
}

void SetMTime(const std::string& path, time_t sec, long nsec)
{
    // Index 0 is the access time and index 1 the modification time; both get the same value.
    const struct timespec t[2] = {{sec, nsec}, {sec, nsec}};
    ::utimensat(AT_FDCWD, path.c_str(), t, 0);
}

std::size_t Entries(const std::filesystem::path& dir)
{
    // Counts one level only; subfolders are not entered.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

TEST(FileCopy, KeepsContentModeAndTheTimeToTheNanosecond)
{
    test::TempFolder dir;
    const std::string src = dir / "src.exe";
    // 3 << 20 is 3,145,728 bytes.
    test::WriteBytes(src, std::string(3 << 20, 'v'));
    ::chmod(src.c_str(), 0750);
    // A fixed time with a nonzero nanosecond part, so a copy that kept only whole seconds fails
    // the check below.
    SetMTime(src, 1349285058, 123456789);
    test::WriteBytes(dir / "old.exe", "older");

    ASSERT_FALSE(CopyFileReplacing(src, dir / "old.exe"));
    EXPECT_EQ(test::ReadBytes(dir / "old.exe"), std::string(3 << 20, 'v'));
    EXPECT_EQ(MTime(dir / "old.exe").tv_sec, 1349285058);
    EXPECT_EQ(MTime(dir / "old.exe").tv_nsec, 123456789);
    struct stat st{};
    ::stat((dir / "old.exe").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0750u);
    // The two entries are src.exe and old.exe.
    EXPECT_EQ(Entries(dir.path()), 2u) << "no temporary file left";
}

TEST(FileCopy, ReplacesALinkInsteadOfWritingThroughIt)
{
    test::TempFolder dir;
    test::WriteBytes(dir / "victim", "untouched");
    // target.txt is a link to victim, so writing through it would change victim.
    std::filesystem::create_symlink(dir / "victim", dir / "target.txt");
    test::WriteBytes(dir / "new.txt", "new");
    ASSERT_FALSE(CopyFileReplacing(dir / "new.txt", dir / "target.txt"));
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "target.txt"));
    EXPECT_EQ(test::ReadBytes(dir / "target.txt"), "new");
    EXPECT_EQ(test::ReadBytes(dir / "victim"), "untouched");
}

TEST(FileCopy, FailuresCarryTheFileErrorNumbers)
{
    test::TempFolder dir;
    test::WriteBytes(dir / "a.txt", "a");
    // A missing source gives file-not-found; a missing folder on the target side gives
    // path-not-found.
    EXPECT_EQ(CopyFileReplacing(dir / "missing.txt", dir / "b.txt").number, kErrFileNotFound);
    EXPECT_EQ(CopyFileReplacing(dir / "a.txt", dir / "no/such/folder/b.txt").number, kErrPathNotFound);
    EXPECT_EQ(MoveFileReplacing(dir / "missing.txt", dir / "b.txt").number, kErrFileNotFound);
}

TEST(CopyBatch, TargetsChangeOnlyAtCommitAndInOrder)
{
    test::TempFolder dir;
    test::WriteBytes(dir / "a.new", "A2");
    test::WriteBytes(dir / "b.new", "B2");
    test::WriteBytes(dir / "a.txt", "A1");
    CopyBatch batch;
    // Stage returns a false error on success; the third argument is the label a failed Commit
    // reports.
    ASSERT_FALSE(batch.Stage(dir / "a.new", dir / "a.txt", "a.txt"));
    ASSERT_FALSE(batch.Stage(dir / "b.new", dir / "b.txt", "b.txt"));
    // HasTarget matches targets with case folded: A.TXT finds the staged a.txt.
    EXPECT_TRUE(batch.HasTarget(dir / "A.TXT"));
    EXPECT_EQ(batch.Count(), 2u);
    // The staged sources hold 2 + 2 bytes.
    EXPECT_EQ(batch.Bytes(), 4u);
    EXPECT_EQ(test::ReadBytes(dir / "a.txt"), "A1");
    EXPECT_FALSE(std::filesystem::exists(dir / "b.txt"));

    const CopyBatch::Failure f = batch.Commit();
    EXPECT_FALSE(f.error);
    EXPECT_EQ(test::ReadBytes(dir / "a.txt"), "A2");
    EXPECT_EQ(test::ReadBytes(dir / "b.txt"), "B2");
    // A successful Commit empties the batch.
    EXPECT_EQ(batch.Count(), 0u);
    // a.new, b.new, a.txt and b.txt: no staged copy is left over as a file.
    EXPECT_EQ(Entries(dir.path()), 4u);
}

TEST(CopyBatch, ACommitStopsAtTheFirstFailureAndUncommittedCopiesVanish)
{
    test::TempFolder dir;
    test::WriteBytes(dir / "src", "new");
    std::filesystem::create_directories(dir / "sub");
    {
        CopyBatch batch;
        ASSERT_FALSE(batch.Stage(dir / "src", dir / "first.txt", "first.txt"));
        ASSERT_FALSE(batch.Stage(dir / "src", dir / "sub/second.txt", "second.txt"));
        ASSERT_FALSE(batch.Stage(dir / "src", dir / "third.txt", "third.txt"));
        // A folder where the second copy must go stops the commit there.
        std::filesystem::remove_all(dir / "sub");
        // second.txt is now a folder, so the copy onto it fails at Commit although staging it
        // succeeded.
        std::filesystem::create_directories(dir / "sub/second.txt");
        const CopyBatch::Failure f = batch.Commit();
        EXPECT_TRUE(f.error);
        EXPECT_EQ(f.label, "second.txt");
        EXPECT_TRUE(std::filesystem::exists(dir / "first.txt"));
        // first.txt was committed before the failure; third.txt, after it, is never written.
        EXPECT_FALSE(std::filesystem::exists(dir / "third.txt"));

        // Staged after the failed Commit and never committed: when the batch is destroyed at the
        // end of the block, this copy must vanish too.
        ASSERT_FALSE(batch.Stage(dir / "src", dir / "dropped.txt", "dropped.txt"));
    }
    EXPECT_EQ(Entries(dir.path()), 3u) << "src, sub and first.txt only";
}

} // namespace
} // namespace vex::platform
