// A settings write that fails says what happened: the file only busy, a
// read-only file, a folder where the file or its lock file should be, a
// folder that is not there. The file is left as it was.
#include "../support/temp_folder.h"
#include "file_lock.h"
#include "private_profile.h"
#include "utf8_path.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

using vex::platform::FileError;
using vex::platform::FileWriteLock;
using vex::platform::PathForPeople;
using vex::platform::WritePrivateProfileStrings;
using vex::test::ReadBytes;
using vex::test::TempFolder;
using vex::test::WriteBytes;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const std::string kIni = "[S]\r\nk=1\r\n";

FileError Write(const std::string& file) { return WritePrivateProfileStrings("S", {{"k", "2"}}, file, 0ms); }

TEST(ProfileWriteCauses, EachFailureSaysWhatHappened)
{
    const struct {
        const char* what;
        std::function<void(const TempFolder&)> make; // s.ini holds kIni before it
        std::string cause;                           // "LOCK" stands for the lock file
    } cases[] = {
        {"read-only file",
         [](const TempFolder& d) {
             fs::permissions(d / "s.ini", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
         },
         "the file is read-only"},
        {"folder in the file's place",
         [](const TempFolder& d) {
             fs::remove(d / "s.ini");
             fs::create_directory(d / "s.ini");
         },
         "a folder stands in its place"},
        {"folder in the lock file's place", [](const TempFolder& d) { fs::create_directory(d / ".s.ini.lock"); },
         "a folder stands in place of its lock file LOCK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        WriteBytes(dir / "s.ini", kIni);
        c.make(dir);
        const FileError error = Write(dir / "s.ini");
        std::string cause = c.cause;
        if (const auto at = cause.find("LOCK"); at != std::string::npos)
            cause.replace(at, 4, PathForPeople(dir / ".s.ini.lock"));
        EXPECT_TRUE(error);
        EXPECT_FALSE(error.busy);
        EXPECT_EQ(error.cause, cause);
        if (fs::is_regular_file(dir / "s.ini")) {
            EXPECT_EQ(ReadBytes(dir / "s.ini"), kIni);
            fs::permissions(dir / "s.ini", fs::perms::owner_write, fs::perm_options::add);
        }
    }

    TempFolder dir;
    EXPECT_EQ(Write(dir / "missing/s.ini").cause, "the folder " + PathForPeople(dir / "missing") + " does not exist");
}

// A file only in use by another writer is busy, not denied: the wait ends
// at its bound or when it is cancelled, and a later try may succeed.
TEST(ProfileWriteCauses, BusyFileIsInUseAndItsWaitCanBeCancelled)
{
    TempFolder dir;
    const std::string file = dir / "s.ini";
    WriteBytes(file, kIni);
    FileWriteLock other(file);
    ASSERT_FALSE(other.Acquire(0ms));

    const FileError busy = Write(file);
    EXPECT_TRUE(busy.busy);
    EXPECT_EQ(busy.number, vex::platform::kErrPermissionDenied);
    EXPECT_EQ(busy.cause, "the file is in use by another program");

    // A wait far longer than any test, which only the cancel ends.
    std::atomic<bool> cancel{false};
    std::thread person([&] {
        std::this_thread::sleep_for(20ms);
        cancel = true;
    });
    const FileError cancelled = WritePrivateProfileStrings("S", {{"k", "2"}}, file, std::chrono::hours(24), &cancel);
    person.join();
    EXPECT_TRUE(cancelled.busy);
    EXPECT_EQ(ReadBytes(file), kIni);

    other.Release();
    EXPECT_FALSE(Write(file));
    EXPECT_EQ(ReadBytes(file), "[S]\r\nk=2\r\n");
}

} // namespace
