// The real launcher, started as a process on temporary suite folders whose
// vexapp1.exe is a small script that records how it was started.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "../support/temp_folder.h"
#include "launcher_process.h"

namespace {

using namespace std::chrono_literals;
using vex::test::LauncherProcess;
using vex::test::ReadBytes;
using vex::test::TempFolder;
using vex::test::WaitUntil;
using vex::test::WriteBytes;

const std::string kAlreadyOpen = "beep\nmessage critical | VEX Software | ''vexFLIGHTBOOK'' is already open !\n";

class LauncherRun : public ::testing::Test {
protected:
    TempFolder root;
    std::string runtime = root / "runtime";
    std::string appData = root / "data";
    std::string lockFile = runtime + "/vexFLIGHTBOOK.lock";

    void SetUp() override
    {
        std::filesystem::create_directories(runtime);
        chmod(runtime.c_str(), 0700);
        std::filesystem::create_directories(appData);
    }

    std::map<std::string, std::string> Env(bool unattended = true) const
    {
        return {{"XDG_RUNTIME_DIR", runtime},
                {"XDG_DATA_HOME", appData},
                {"VEX_SYSTEM_DIR", root / "system"},
                {"VEX_UNATTENDED", unattended ? "1" : ""},
                {"QT_QPA_PLATFORM", "offscreen"}};
    }

    // A suite folder whose vexapp1.exe appends one line per start to
    // "starts": "run" and each argument in brackets. It then lingers for
    // `linger` seconds.
    std::string MakeSuite(const std::string& folder, int linger = 0) const
    {
        std::filesystem::create_directories(folder);
        const std::string app = folder + "/vexapp1.exe";
        WriteBytes(app, "#!/bin/sh\n"
                        "line=run\n"
                        "for a in \"$@\"; do line=\"$line [$a]\"; done\n"
                        "printf '%s\\n' \"$line\" >> \"$(dirname \"$0\")/starts\"\n"
                        "sleep " + std::to_string(linger) + "\n");
        chmod(app.c_str(), 0755);
        return folder;
    }

    static std::string Starts(const std::string& suite, size_t lines = 1)
    {
        const std::string file = suite + "/starts";
        WaitUntil([&] {
            const std::string text = ReadBytes(file);
            return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) >= lines;
        });
        return ReadBytes(file);
    }
};

TEST_F(LauncherRun, StartsTheApplicationWithItsArgumentsAfterTheTimer)
{
    // The whole argument text, trimmed, names the suite folder; the words
    // Qt would act on pass through untouched.
    const std::string suite = MakeSuite(root / "My Suite -platform xcb -style");
    for (bool unattended : {true, false}) {
        SCOPED_TRACE(unattended ? "unattended" : "window");
        std::filesystem::remove(suite + "/starts");
        LauncherProcess launcher({root / "My", "Suite", "-platform", "xcb", "-style", " "}, Env(unattended));
        ASSERT_TRUE(launcher.Wait());
        EXPECT_EQ(launcher.status(), 0);
        EXPECT_EQ(launcher.output(), "");
        EXPECT_GE(launcher.elapsed(), 1000ms);
        EXPECT_EQ(Starts(suite), "run [" + root / "My" + "] [Suite] [-platform] [xcb] [-style] [ ]\n");
    }
}

TEST_F(LauncherRun, EmptyOrBlankArgumentsUseTheApplicationDataFolder)
{
    const std::string suite = MakeSuite(appData + "/VEX Flightbook");
    const struct {
        std::vector<std::string> arguments;
        const char* started;
    } cases[] = {
        {{}, "run\n"},
        {{"  "}, "run [  ]\n"},
        {{"", ""}, "run [] []\n"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(suite + "/starts");
        LauncherProcess launcher(c.arguments, Env());
        ASSERT_TRUE(launcher.Wait());
        EXPECT_EQ(launcher.output(), "");
        EXPECT_EQ(Starts(suite), c.started);
    }
}

TEST_F(LauncherRun, MissingApplicationIsReportedAndTheLauncherEnds)
{
    std::filesystem::create_directories(root / "Empty");
    for (const std::string& folder : {root / "Empty", root / "Nowhere"}) {
        LauncherProcess launcher({folder}, Env());
        ASSERT_TRUE(launcher.Wait()) << "the launcher hung";
        EXPECT_EQ(launcher.output(), "message critical | vexFLIGHTBOOK | No such file or directory\n");
        EXPECT_EQ(launcher.status(), 1);
    }
}

TEST_F(LauncherRun, SecondCopyShowsTheMessageAndEnds)
{
    const std::string suite = MakeSuite(root / "Suite");
    LauncherProcess first({suite}, Env());
    ASSERT_TRUE(WaitUntil([&] { return vex::test::IsFileLocked(lockFile); }));

    // Another suite folder changes nothing: one launcher per user.
    const std::string other = MakeSuite(root / "Other");
    LauncherProcess second({other}, Env());
    ASSERT_TRUE(second.Wait());
    EXPECT_EQ(second.output(), kAlreadyOpen);
    EXPECT_EQ(second.status(), 0);
    EXPECT_LT(second.elapsed(), 1000ms);

    ASSERT_TRUE(first.Wait());
    EXPECT_EQ(first.output(), "");
    EXPECT_EQ(Starts(suite), "run [" + suite + "]\n");
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(std::filesystem::exists(other + "/starts"));
}

TEST_F(LauncherRun, KilledLauncherLeavesNoStuckLock)
{
    const std::string suite = MakeSuite(root / "Suite");
    {
        LauncherProcess crashed({suite}, Env());
        ASSERT_TRUE(WaitUntil([&] { return vex::test::IsFileLocked(lockFile); }));
        crashed.Kill();
    }
    EXPECT_TRUE(std::filesystem::exists(lockFile));
    LauncherProcess next({suite}, Env());
    ASSERT_TRUE(next.Wait());
    EXPECT_EQ(next.output(), "");
    EXPECT_EQ(Starts(suite), "run [" + suite + "]\n");
}

TEST_F(LauncherRun, StartedApplicationDoesNotHoldTheLock)
{
    // The application keeps running after the launcher has ended; a new
    // launcher must not take it for a running launcher.
    const std::string suite = MakeSuite(root / "Suite", 3);
    LauncherProcess first({suite}, Env());
    ASSERT_TRUE(first.Wait());
    Starts(suite);
    EXPECT_FALSE(vex::test::IsFileLocked(lockFile));

    LauncherProcess second({suite}, Env());
    ASSERT_TRUE(second.Wait());
    EXPECT_EQ(second.output(), "");
    EXPECT_EQ(Starts(suite, 2), "run [" + suite + "]\nrun [" + suite + "]\n");
}

} // namespace
