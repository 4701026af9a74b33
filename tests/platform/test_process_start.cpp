/*
 * Tests StartDetached on POSIX by starting a generated shell script that records what it received.
 * The script writes its open descriptors and its arguments to files beside a record path, and the
 * test polls for them with WaitForFile. The tests check three things: arguments arrive unchanged
 * and unexpanded, the call returns while the program still runs and passes on no close-on-exec
 * descriptor, and a failed start reports the system's error text.
 */
#include "process_start.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "../support/temp_folder.h"

namespace {

using vex::platform::StartDetached;
using vex::test::ReadBytes;
using vex::test::TempFolder;
using vex::test::WriteBytes;

// A program that writes its open descriptors into `record`.fds and its
// arguments, one "[arg]" per line, into `record`, then lingers for `linger`
// seconds.
std::string MakeRecorder(const TempFolder& dir, const std::string& record, int linger)
{
    // Arguments go to a .tmp file first and are renamed into place, so WaitForFile, which only
    // checks existence, never reads a half-written record. The .fds list is written before that
    // rename, so it is complete once the record exists.
    const std::string program = dir / "recorder";
    WriteBytes(program, "#!/bin/sh\n"
                        "ls /proc/$$/fd | tr '\\n' ' ' > '" + record + ".fds'\n"
                        "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" + record + ".tmp'\n"
                        "mv '" + record + ".tmp' '" + record + "'\n"
                        "sleep " + std::to_string(linger) + "\n");
    chmod(program.c_str(), 0755);
    return program;
}

std::string WaitForFile(const std::string& path)
{
    // The loop polls 500 times at 10 ms, about five seconds in all. "(never written)" makes the
    // comparing assertion fail and show that text.
    for (int i = 0; i < 500; ++i) {
        if (access(path.c_str(), F_OK) == 0)
            return ReadBytes(path);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "(never written)";
}

TEST(StartDetached, PassesArgumentsAsTheyAreWithoutShell)
{
    TempFolder dir;
    const std::string record = dir / "args";
    const std::string program = MakeRecorder(dir, record, 0);
    // Through a shell each of these would change: blanks split words, the empty string vanishes,
    // $( ) runs a command, and ; and | chain commands.
    const std::vector<std::string> arguments = {"two  blanks ", "", "$(touch injected)", "\"quoted\"", "-style", "a;b|c"};

    const auto result = StartDetached(program, arguments);
    ASSERT_TRUE(result.started) << result.error;
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(WaitForFile(record), "[two  blanks ]\n[]\n[$(touch injected)]\n[\"quoted\"]\n[-style]\n[a;b|c]\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "injected"));
}

TEST(StartDetached, ReturnsWithoutWaitingAndLeaksNoCloseOnExecDescriptor)
{
    TempFolder dir;
    const std::string record = dir / "args";
    // The recorder lingers three seconds, past the two-second bound below, so a start that waited
    // for it would fail the timing check.
    const std::string program = MakeRecorder(dir, record, 3);
    // A descriptor number no shell picks for itself, so the recorder's own
    // descriptors (its script, saved redirections) cannot be mistaken for it.
    const int opened = open((dir / "private").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(opened, 3);
    // F_DUPFD_CLOEXEC gives the lowest free number from 123 up, with close-on-exec set on the
    // copy.
    const int privateFd = fcntl(opened, F_DUPFD_CLOEXEC, 123);
    close(opened);
    ASSERT_GE(privateFd, 123);

    const auto before = std::chrono::steady_clock::now();
    const auto result = StartDetached(program, {});
    const auto took = std::chrono::steady_clock::now() - before;
    ASSERT_TRUE(result.started) << result.error;
    EXPECT_LT(took, std::chrono::seconds(2)) << "the start waited for the program";

    WaitForFile(record);
    const std::string fds = ReadBytes(record + ".fds");
    ASSERT_NE(fds.find("0 "), std::string::npos);
    // The leading space lets the first entry match too. With fds "0 1 2 10 " and 123, the search
    // looks for " 123 " in " 0 1 2 10 ".
    EXPECT_EQ((" " + fds).find(" " + std::to_string(privateFd) + " "), std::string::npos) << fds;
    close(privateFd);
}

TEST(StartDetached, FailureGivesTheSystemErrorText)
{
    TempFolder dir;
    const std::string notExecutable = dir / "plain.txt";
    WriteBytes(notExecutable, "text");
    chmod(notExecutable.c_str(), 0644);

    const struct {
        std::string program;
        const char* error;
    } cases[] = {
        {dir / "missing.exe", "No such file or directory"},
        {notExecutable, "Permission denied"},
        {dir.path().string(), "Permission denied"},
        {"", "No such file or directory"},
    };
    for (const auto& c : cases) {
        const auto result = StartDetached(c.program, {"x"});
        EXPECT_FALSE(result.started) << c.program;
        EXPECT_EQ(result.error, c.error) << c.program;
    }
}

} // namespace
