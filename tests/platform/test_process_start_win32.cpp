/*
 * Tests StartDetached on Windows with a recorder program built beside the tests. It takes a record
 * file path, and, as the expected text shows, writes each further argument there as one "[arg]"
 * line. The arguments are ones that command-line quoting can change: blanks, an empty string,
 * quotes, trailing backslashes, backslashes before a quote and environment-variable text. A second
 * test checks that failed starts give error text.
 */
#include "process_start.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "../support/temp_folder.h"

namespace {

using vex::platform::StartDetached;
using vex::test::ReadBytes;
using vex::test::TempFolder;
using vex::test::WriteBytes;

// VEX_BIN_DIR is a preprocessor macro that must be defined when compiling and gives the folder of
// the built programs.
const std::string kRecorder = std::string(VEX_BIN_DIR) + "/vex_argument_recorder.exe";

// The content of `path` once it exists; the minute's bound only ends a wait
// for a program that never runs.
std::string WaitForFile(const std::string& path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::filesystem::exists(path))
            return ReadBytes(path);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "(never written)";
}

TEST(StartDetached, ArgumentsReachTheProgramAsTheyAreThroughTheCommandLine)
{
    TempFolder dir;
    const std::string record = dir / "args";
    const std::vector<std::string> arguments = {"two  blanks ", "", "\"quoted\"", "C:\\My Suite\\", "a\\\\\"b",
                                                "-style",       "a;b|c&d", "%PATH%"};
    // The record path goes first; the expected text lists only the arguments after it.
    std::vector<std::string> all = {record};
    all.insert(all.end(), arguments.begin(), arguments.end());

    const auto result = StartDetached(kRecorder, all);
    ASSERT_TRUE(result.started) << result.error;
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(WaitForFile(record),
              "[two  blanks ]\n[]\n[\"quoted\"]\n[C:\\My Suite\\]\n[a\\\\\"b]\n[-style]\n[a;b|c&d]\n[%PATH%]\n");
}

TEST(StartDetached, FailureGivesTheSystemErrorText)
{
    TempFolder dir;
    const std::string notProgram = dir / "plain.txt";
    WriteBytes(notProgram, "text");
    for (const std::string& program : {dir / "missing.exe", notProgram, dir.path().string(), std::string()}) {
        const auto result = StartDetached(program, {"x"});
        EXPECT_FALSE(result.started) << program;
        // Only the presence of error text is checked, not its wording.
        EXPECT_FALSE(result.error.empty()) << program;
    }
}

} // namespace
