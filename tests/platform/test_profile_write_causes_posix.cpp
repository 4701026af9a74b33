// A settings write that fails says what happened, where this system's
// links, pipes and permission bits are the cause: a link or a pipe where the
// file or its lock file should be, a read-only folder. The file is left as
// it was.
#include "../support/temp_folder.h"
#include "../support/unprivileged_run.h"
#include "private_profile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include <sys/stat.h>

using vex::platform::FileError;
using vex::platform::WritePrivateProfileStrings;
using vex::test::ReadBytes;
using vex::test::TempFolder;
using vex::test::WriteBytes;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Every case starts from this content, with CRLF line ends, so a file left unchanged reads back as
// exactly these bytes.
const std::string kIni = "[S]\r\nk=1\r\n";

// A wait of 0ms makes a write that would have to wait for the lock fail at once, so no case can
// hang; each case below also expects busy to be false.
FileError Write(const std::string& file) { return WritePrivateProfileStrings("S", {{"k", "2"}}, file, 0ms); }

// Each case turns a fresh folder holding s.ini into one bad shape, then checks that the write
// fails, is not reported as busy, and gives exactly the expected cause text.
TEST(ProfileWriteCauses, LinkOrPipeInThePlaceOfTheFileOrItsLockFileSaysSo)
{
    const struct {
        const char* what;
        std::function<void(const TempFolder&)> make; // s.ini holds kIni before it
        std::string cause;                           // "DIR" stands for the folder
    } cases[] = {
        {"link out of the folder",
         [](const TempFolder& d) {
             // The real file moves into a subfolder and a relative link takes its place, so the
             // link leads to an existing regular file, but one outside the settings folder.
             fs::create_directory(d / "other");
             fs::rename(d / "s.ini", d / "other/s.ini");
             fs::create_symlink("other/s.ini", d / "s.ini");
         },
         "it is a link that does not lead to a file in its own folder"},
        {"pipe in the file's place",
         [](const TempFolder& d) {
             // A named pipe replaces the file, so the expected cause names the kind of file rather
             // than a permission.
             fs::remove(d / "s.ini");
             ::mkfifo((d / "s.ini").c_str(), 0644);
         },
         "it is not a regular file"},
        {"link in the lock file's place",
         [](const TempFolder& d) { fs::create_symlink("elsewhere.lock", d / ".s.ini.lock"); },
         "a link stands in place of its lock file DIR/.s.ini.lock"},
        {"pipe in the lock file's place",
         [](const TempFolder& d) { ::mkfifo((d / ".s.ini.lock").c_str(), 0644); },
         "something other than a file stands in place of its lock file DIR/.s.ini.lock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, so a link, pipe or folder made for one case cannot change
        // the outcome of the next.
        TempFolder dir;
        WriteBytes(dir / "s.ini", kIni);
        c.make(dir);
        const FileError error = Write(dir / "s.ini");
        std::string cause = c.cause;
        // DIR becomes the plain path string of the folder, so the cause must name the lock file by
        // its full path.
        if (const auto at = cause.find("DIR"); at != std::string::npos)
            cause.replace(at, 3, dir.path().string());
        EXPECT_TRUE(error);
        EXPECT_FALSE(error.busy);
        EXPECT_EQ(error.cause, cause);
        // This check is skipped for the pipe case; for the link case is_regular_file follows the
        // link, so it checks other/s.ini through it.
        if (fs::is_regular_file(dir / "s.ini")) {
            EXPECT_EQ(ReadBytes(dir / "s.ini"), kIni);
        }
    }
}

// Permission bits bind only a user without root's powers.
TEST(ProfileWriteCauses, ReadOnlyFolderSaysSo)
{
    // The read-only folder must be named as the cause both when the lock file still has to be made
    // and when it already exists.
    for (const bool lockFileThere : {false, true}) {
        SCOPED_TRACE(lockFileThere ? "the lock file is there" : "no lock file yet");
        TempFolder dir;
        const std::string folder = dir / "ro";
        fs::create_directory(folder);
        WriteBytes(folder + "/s.ini", kIni);
        ::chmod((folder + "/s.ini").c_str(), 0666);
        if (lockFileThere) {
            WriteBytes(folder + "/.s.ini.lock", "");
            ::chmod((folder + "/.s.ini.lock").c_str(), 0666);
        }
        ::chmod(folder.c_str(), 0555);
        // The write runs as a user without root's powers and yields nothing when there is no such
        // user; a busy result becomes "busy", so it shows up plainly as a mismatch.
        const std::optional<std::string> cause = vex::test::RunUnprivileged([&] {
            const FileError error = Write(folder + "/s.ini");
            return error.busy ? "busy" : error.cause;
        });
        ::chmod(folder.c_str(), 0755);
        if (!cause)
            GTEST_SKIP() << "no user without root's powers";
        EXPECT_EQ(*cause, "the folder " + folder + " is read-only");
        EXPECT_EQ(ReadBytes(folder + "/s.ini"), kIni);
    }
}

} // namespace
