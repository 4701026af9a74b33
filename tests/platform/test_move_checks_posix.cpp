/*
 * Checks, on POSIX systems, the error numbers CheckMove and CheckCopy give for moving or copying a
 * settings file between two folders. The fixture builds a temporary folder holding "from" and
 * "to", each with a db.mdb. Numbers joins both results as "move copy", so one string compares
 * against each table row. The tests cover path shapes any user meets, immutable marks, room for a
 * copy, and permission bits seen by a process without root's powers. Where the system cannot make
 * the needed state, a test skips instead of failing.
 */
#include "move_checks.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "../support/temp_folder.h"
#include "../support/unprivileged_run.h"

namespace {

using vex::platform::CheckCopy;
using vex::platform::CheckMove;
using vex::test::TempFolder;
using vex::test::WriteBytes;

// Sets or clears the immutable mark; false where the file system or the
// process cannot.
bool SetImmutable(const std::string& path, bool on)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // The flags are read first and written back whole, so only the immutable bit changes and
        // any other marks already set stay.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

class MoveChecks : public ::testing::Test {
protected:
    // Members are initialized in declaration order, so dir must stay declared before from and to,
    // whose paths are built from it.
    TempFolder dir;
    std::string from = dir / "from";
    std::string to = dir / "to";

    void SetUp() override
    {
        std::filesystem::create_directories(from);
        std::filesystem::create_directories(to);
        WriteBytes(from + "/db.mdb", "database");
        WriteBytes(to + "/db.mdb", "installed");
    }
    // The error numbers of a move and of a copy from `source` to `target`.
    static std::string Numbers(const std::string& source, const std::string& target)
    {
        return std::to_string(CheckMove(source, target).number) + " " + std::to_string(CheckCopy(source, target).number);
    }
};

TEST_F(MoveChecks, WhatStopsEveryUser)
{
    // Here plain is a file standing where the target's folder should be, and folder.mdb is a
    // folder standing where the target file should be.
    WriteBytes(dir / "plain", "a file where a folder belongs");
    std::filesystem::create_directories(to + "/folder.mdb");
    // The last row's name is 256 bytes long, one past the 255-byte name limit of common Linux file
    // systems.
    const struct {
        const char* what;
        std::string source;
        std::string target;
        const char* numbers; // move, copy
    } cases[] = {
        {"possible, replacing", from + "/db.mdb", to + "/db.mdb", "0 0"},
        {"possible, new name", from + "/db.mdb", to + "/new.mdb", "0 0"},
        {"source missing", from + "/none.mdb", to + "/db.mdb", "53 53"},
        {"source is a folder", to, from + "/x", "75 75"},
        {"target folder missing", from + "/db.mdb", dir / "none/db.mdb", "76 76"},
        {"target folder is a file", from + "/db.mdb", dir / "plain/db.mdb", "76 76"},
        {"folder in the target's place", from + "/db.mdb", to + "/folder.mdb", "75 75"},
        {"name too long for the folder", from + "/db.mdb", to + "/" + std::string(256, 'n'), "75 75"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Numbers(c.source, c.target), c.numbers) << c.what;
}

TEST_F(MoveChecks, ImmutableMarksStopRootToo)
{
    const struct {
        const char* what;
        std::string marked;
        const char* numbers;
    } cases[] = {
        {"source folder", from, "70 0"},
        {"source file", from + "/db.mdb", "70 0"},
        {"target folder", to, "70 70"},
        {"file to be replaced", to + "/db.mdb", "70 70"},
    };
    // GTEST_SKIP returns from the whole test, so a system without marks skips every row, not just
    // the first one.
    for (const auto& c : cases) {
        if (!SetImmutable(c.marked, true))
            GTEST_SKIP() << "no immutable marks here";
        const std::string numbers = Numbers(from + "/db.mdb", to + "/db.mdb");
        // The mark is cleared before comparing, and ASSERT stops the test if it cannot be cleared,
        // because an immutable entry left behind would block later rows and the removal of the
        // temporary folder.
        ASSERT_TRUE(SetImmutable(c.marked, false));
        EXPECT_EQ(numbers, c.numbers) << c.what;
    }
}

TEST_F(MoveChecks, ACopyNeedsRoomForTheWholeFile)
{
    // A sparse file larger than any disk this runs on.
    const std::string huge = from + "/huge.mdb";
    const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    // 15 << 40 bytes is 15 TiB. ftruncate only sets the length, so the sparse file takes almost no
    // blocks, and a file system with a smaller size limit makes the call fail.
    const bool sized = ::ftruncate(fd, off_t{15} << 40) == 0;
    ::close(fd);
    if (!sized)
        GTEST_SKIP() << "no sparse file of that size here";
    EXPECT_EQ(CheckCopy(huge, to + "/huge.mdb").number, 61);
    // A rename on one file system needs no room.
    EXPECT_EQ(CheckMove(huge, to + "/huge.mdb").number, 0);
}

TEST_F(MoveChecks, PermissionsOfAUserWithoutRootsPowers)
{
    std::filesystem::create_directories(dir / "sticky");
    WriteBytes(dir / "sticky/other.mdb", "someone else's");
    // A read-only source folder stops only the move, because a copy leaves the source in place. An
    // unreadable file stops only the copy, because a rename never reads it.
    const struct {
        const char* what;
        std::function<void()> setup;
        std::string source;
        const char* numbers;
    } cases[] = {
        {"both folders writable", [] {}, from + "/db.mdb", "0 0"},
        {"source folder read-only", [&] { ::chmod(from.c_str(), 0555); }, from + "/db.mdb", "70 0"},
        {"target folder read-only", [&] { ::chmod(to.c_str(), 0555); }, from + "/db.mdb", "70 70"},
        {"source unreadable", [&] { ::chmod((from + "/db.mdb").c_str(), 0200); }, from + "/db.mdb", "0 70"},
        {"another user's file in a sticky folder", [&] { ::chmod((dir / "sticky").c_str(), 01777); },
         dir / "sticky/other.mdb", "70 0"},
    };
    for (const auto& c : cases) {
        // Another user's file needs a test run as root to make one.
        if (::geteuid() != 0 && c.source == dir / "sticky/other.mdb")
            continue;
        // Every row starts from open permissions, because the previous row's setup left a folder
        // or the file restricted. These calls run in the test's own process.
        for (const std::string& folder : {dir.path().string(), from, to, dir / "sticky"})
            ::chmod(folder.c_str(), 0777);
        ::chmod((from + "/db.mdb").c_str(), 0666);
        c.setup();
        const auto numbers = vex::test::RunUnprivileged([&] { return Numbers(c.source, to + "/db.mdb"); });
        if (!numbers)
            GTEST_SKIP() << "no process without root's powers can be made here";
        EXPECT_EQ(*numbers, c.numbers) << c.what;
    }
}

} // namespace
