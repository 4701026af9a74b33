// The real launcher, started as a process on temporary suite folders whose
// vexapp1.exe is a small script that records how it was started.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <filesystem>

#include "../support/temp_folder.h"
#include "launcher_process.h"
#include "update_fixture.h"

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

    // A program that appends one line per start to "starts" beside it:
    // "run" and each argument in brackets. It then lingers for `linger`
    // seconds.
    static void MakeRecorder(const std::string& program, int linger = 0)
    {
        WriteBytes(program, "#!/bin/sh\n"
                            "line=run\n"
                            "for a in \"$@\"; do line=\"$line [$a]\"; done\n"
                            "printf '%s\\n' \"$line\" >> \"$(dirname \"$0\")/starts\"\n"
                            "sleep " + std::to_string(linger) + "\n");
        chmod(program.c_str(), 0755);
    }

    // A suite folder with its settings file (the last update from 2012) and
    // a recording vexapp1.exe.
    static std::string MakeSuite(const std::string& folder, int linger = 0)
    {
        std::filesystem::create_directories(folder + "/tech");
        WriteBytes(folder + "/tech/vexsoft.ini", "[vexSoft]\r\nUpdate=411858085\r\n");
        MakeRecorder(folder + "/vexapp1.exe", linger);
        return folder;
    }

    // Runs a second launcher while `first` is held still: it must end on
    // its own with the already-open message, not wait for the first to let
    // go of anything.
    static void ExpectRefusedWhileHeld(LauncherProcess& first, const std::vector<std::string>& arguments,
                                       const std::map<std::string, std::string>& env)
    {
        ::kill(first.pid(), SIGSTOP);
        LauncherProcess second(arguments, env);
        const bool secondEnded = second.Wait();
        ::kill(first.pid(), SIGCONT);
        ASSERT_TRUE(secondEnded) << "the second copy waited for the first";
        EXPECT_EQ(second.output(), kAlreadyOpen);
        EXPECT_EQ(second.status(), 0);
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

TEST_F(LauncherRun, ApplicationIsFoundWithoutRegardToCase)
{
    // The suite folder named in other letters and the program saved in
    // capitals, as a Windows copy of the suite may be.
    const std::string suite = MakeSuite(root / "Suite");
    std::filesystem::rename(suite + "/vexapp1.exe", suite + "/VexApp1.EXE");
    LauncherProcess launcher({root / "SUITE"}, Env());
    ASSERT_TRUE(launcher.Wait());
    EXPECT_EQ(launcher.output(), "");
    EXPECT_EQ(launcher.status(), 0);
    EXPECT_EQ(Starts(suite), "run [" + root / "SUITE" + "]\n");
}

TEST_F(LauncherRun, MissingApplicationIsReportedAndTheLauncherEnds)
{
    const std::string noApplication = MakeSuite(root / "Suite");
    std::filesystem::remove(noApplication + "/vexapp1.exe");
    const std::string nowhere = root / "Nowhere";
    const struct {
        std::string folder;
        std::string output;
    } cases[] = {
        {noApplication, "message critical | vexFLIGHTBOOK | No such file or directory\\r\\r" + noApplication +
                            "/vexapp1.exe\\r\\rInstall the logbook program in " + noApplication +
                            ", or start vexFLIGHTBOOK with the suite folder as its argument.\n"},
        // A suite with nothing installed: the message that says what to do,
        // alone.
        {nowhere, "message critical | vexFLIGHTBOOK | No such file or directory\\r\\r" + nowhere +
                      "/vexapp1.exe\\r\\rInstall the logbook program in " + nowhere +
                      ", or start vexFLIGHTBOOK with the suite folder as its argument.\n"},
    };
    for (const auto& c : cases) {
        LauncherProcess launcher({c.folder}, Env());
        ASSERT_TRUE(launcher.Wait()) << "the launcher hung";
        EXPECT_EQ(launcher.output(), c.output);
        EXPECT_EQ(launcher.status(), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(nowhere)) << "a missing suite folder was created";
}

TEST_F(LauncherRun, ComponentForTheSystemHandsOverToTheElevatedInstaller)
{
    // A launcher of its own, so that the installer can sit beside it.
    const std::string bin = root / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::copy_file(vex::test::kLauncher, bin + "/vexFLIGHTBOOK");
    const std::string suite = MakeSuite(root / "Suite -x");
    std::filesystem::create_directories(suite + "/support");
    WriteBytes(suite + "/support/grid.ocx", "component");

    for (bool withInstaller : {true, false}) {
        SCOPED_TRACE(withInstaller ? "installer present" : "installer missing");
        if (withInstaller)
            MakeRecorder(bin + "/VEX Flightbook update installer.exe");
        else
            std::filesystem::remove(bin + "/VEX Flightbook update installer.exe");
        // The stamp is written by every complete install; put it back.
        WriteBytes(suite + "/tech/vexsoft.ini", "[vexSoft]\r\nUpdate=411858085\r\n");

        LauncherProcess launcher({root / "Suite", "-x"}, Env(), bin + "/vexFLIGHTBOOK");
        ASSERT_TRUE(launcher.Wait());
        EXPECT_EQ(launcher.output(),
                  "file grid.ocx \n"
                  "step  Determine File " + suite + "/support/grid.ocx\n"
                  "step  Registering File Date\n"
                  "progress 5\n"
                  "file grid.ocx \n"
                  "progress 10\n"
                  "file \n"
                  "step \n"
                  "progress 100\n"
                  "message exclamation | vexFLIGHTBOOK Software Update | vexFLIGHTBOOK software update requires "
                  "additional Administrator rights.  You will be prompted by Windows to accept this UAC "
                  "elevation.\\r\\n\\r\\nClick 'OK' to continue and press 'Accept' when prompted by Windows...\n" +
                      std::string(withInstaller ? ""
                                                : "message critical | vexFLIGHTBOOK | No such file or directory\\r\\r" +
                                                      bin + "/VEX Flightbook update installer.exe\n"));
        EXPECT_EQ(launcher.status(), withInstaller ? 0 : 1);
    }
    EXPECT_EQ(Starts(bin), "run [" + root / "Suite" + "] [-x]\n");
    EXPECT_FALSE(std::filesystem::exists(suite + "/starts"));
    EXPECT_FALSE(std::filesystem::exists(root / "system/grid.ocx"));
}

TEST_F(LauncherRun, AnUpdateThatBringsTheApplicationLeavesItStartable)
{
    // The application script as a plain support file without execute
    // permission, replacing the installed one, and in an archive whose
    // entry carries no Unix permissions, where none is installed yet.
    const std::string suite = root / "Suite";
    const std::string fresh = root / "Fresh";
    const std::int64_t old = vex::test::UtcSeconds(2010, 5, 1);
    MakeSuite(suite);
    vex::test::PutFile(suite + "/vexapp1.exe", ReadBytes(suite + "/vexapp1.exe"), old);
    vex::test::PutFile(suite + "/support/vexapp1.exe", ReadBytes(suite + "/vexapp1.exe") + "# v2\n");
    chmod((suite + "/support/vexapp1.exe").c_str(), 0644);
    MakeSuite(fresh);
    const std::string script = ReadBytes(fresh + "/vexapp1.exe");
    std::filesystem::remove(fresh + "/vexapp1.exe");
    ASSERT_TRUE(vex::test::MakeZip(fresh + "/support/update.zip",
                                   {{"vexapp1.exe", script, vex::test::NoUnixMode()}}));
    for (const std::string& folder : {suite, fresh}) {
        LauncherProcess launcher({folder}, Env());
        ASSERT_TRUE(launcher.Wait());
        EXPECT_EQ(launcher.output().find("message"), std::string::npos) << launcher.output();
        EXPECT_EQ(launcher.status(), 0) << folder;
        EXPECT_EQ(Starts(folder), "run [" + folder + "]\n");
    }
}

TEST_F(LauncherRun, ALockThatCannotBeTakenRefusesTheStart)
{
    // Not held by another copy, yet not taken: running anyway could mean
    // two launchers installing at once.
    const std::string suite = MakeSuite(root / "Suite");
    std::filesystem::create_directories(suite + "/support");
    WriteBytes(suite + "/support/notes.txt", "notes");
    std::filesystem::create_directories(lockFile);
    LauncherProcess launcher({suite}, Env());
    ASSERT_TRUE(launcher.Wait());
    EXPECT_EQ(launcher.status(), 1);
    EXPECT_EQ(launcher.output(), "beep\nmessage critical | VEX Software | It cannot be made sure that the program "
                                 "runs only once, so it does not start !\\r\\r" +
                                     lockFile + " : Is a directory\n");
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(std::filesystem::exists(suite + "/starts"));
    EXPECT_FALSE(std::filesystem::exists(suite + "/Tech/notes.txt"));
}

TEST_F(LauncherRun, SecondCopyShowsTheMessageAndEnds)
{
    const std::string suite = MakeSuite(root / "Suite");
    LauncherProcess first({suite}, Env());
    ASSERT_TRUE(WaitUntil([&] { return vex::test::IsFileLocked(lockFile); }));

    // Another suite folder changes nothing: one launcher per user.
    const std::string other = MakeSuite(root / "Other");
    ExpectRefusedWhileHeld(first, {other}, Env());

    ASSERT_TRUE(first.Wait());
    EXPECT_EQ(first.output(), "");
    EXPECT_EQ(Starts(suite), "run [" + suite + "]\n");
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(std::filesystem::exists(other + "/starts"));
}

TEST_F(LauncherRun, OneLauncherPerSuiteWhateverTheEnvironment)
{
    // Started by cron or ssh, a launcher has no runtime folder and keeps
    // its per-user lock elsewhere; reaching the suite through a link or in
    // other letters changes nothing either.
    const std::string suite = MakeSuite(root / "Suite");
    std::filesystem::create_directories(suite + "/support");
    WriteBytes(suite + "/support/notes.txt", "notes");
    std::filesystem::create_directory_symlink(suite, root / "link");
    auto withoutRuntime = Env();
    withoutRuntime["XDG_RUNTIME_DIR"] = "";
    withoutRuntime["XDG_CACHE_HOME"] = root / "cache";
    const struct {
        const char* what;
        std::map<std::string, std::string> env;
        std::string folder;
    } seconds[] = {
        {"without a runtime folder", withoutRuntime, suite},
        {"through a link, in other letters", withoutRuntime, root / "LINK"},
    };
    for (const auto& c : seconds) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(suite + "/starts");
        WriteBytes(suite + "/tech/vexsoft.ini", "[vexSoft]\r\nUpdate=1\r\n");
        LauncherProcess first({suite}, Env());
        ASSERT_TRUE(WaitUntil([&] { return vex::test::IsFileLocked(suite); }));
        // The second ends before it checks or installs anything.
        ExpectRefusedWhileHeld(first, {c.folder}, c.env);

        ASSERT_TRUE(first.Wait());
        EXPECT_NE(first.output().find("file notes.txt "), std::string::npos) << first.output();
        EXPECT_EQ(Starts(suite), "run [" + suite + "]\n");
        EXPECT_TRUE(std::filesystem::exists(root / "cache/vexFLIGHTBOOK/vexFLIGHTBOOK.lock"))
            << "the second copy took another per-user lock";
    }
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(ReadBytes(suite + "/starts"), "run [" + suite + "]\n") << "the second copy started the logbook";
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
    const std::string suite = MakeSuite(root / "Suite", 2);
    LauncherProcess first({suite}, Env());
    ASSERT_TRUE(first.Wait());
    Starts(suite);
    EXPECT_FALSE(vex::test::IsFileLocked(lockFile));
    EXPECT_FALSE(vex::test::IsFileLocked(suite));

    LauncherProcess second({suite}, Env());
    ASSERT_TRUE(second.Wait());
    EXPECT_EQ(second.output(), "");
    EXPECT_EQ(Starts(suite, 2), "run [" + suite + "]\nrun [" + suite + "]\n");
}

} // namespace
