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
// arguments, one "[arg]" per line, into `record`. With `hold` it then waits
// until `record`.release appears (two minutes at most) and leaves
// `record`.done behind as it ends.
std::string MakeRecorder(const TempFolder& dir, const std::string& record, bool hold)
{
    const std::string program = dir / "recorder";
    WriteBytes(program, "#!/bin/sh\n"
                        "ls /proc/$$/fd | tr '\\n' ' ' > '" + record + ".fds'\n"
                        "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" + record + ".tmp'\n"
                        "mv '" + record + ".tmp' '" + record + "'\n" +
                        (hold ? "i=0\n"
                                "while [ ! -e '" + record + ".release' ] && [ $i -lt 2400 ]; do sleep 0.05; i=$((i+1)); done\n"
                                "touch '" + record + ".done'\n"
                              : ""));
    chmod(program.c_str(), 0755);
    return program;
}

// The content of `path` once it exists; the minute's bound only ends a wait
// for a program that never runs.
std::string WaitForFile(const std::string& path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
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
    const std::string program = MakeRecorder(dir, record, false);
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
    const std::string program = MakeRecorder(dir, record, true);
    // A descriptor number no shell picks for itself, so the recorder's own
    // descriptors (its script, saved redirections) cannot be mistaken for it.
    const int opened = open((dir / "private").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(opened, 3);
    const int privateFd = fcntl(opened, F_DUPFD_CLOEXEC, 123);
    close(opened);
    ASSERT_GE(privateFd, 123);

    // The program runs until this test lets it end, which it does only
    // after the start has returned: a start that waited for the program
    // would return only when the program gave up waiting and had ended.
    const auto result = StartDetached(program, {});
    ASSERT_TRUE(result.started) << result.error;
    WaitForFile(record);
    EXPECT_FALSE(std::filesystem::exists(record + ".done")) << "the start waited for the program";
    WriteBytes(record + ".release", "");
    WaitForFile(record + ".done");

    const std::string fds = ReadBytes(record + ".fds");
    ASSERT_NE(fds.find("0 "), std::string::npos);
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
