// The real vexFLIGHTBOOK binary: --help and --version, the missing display,
// and a dash word that is a suite folder after all.
#include "../support/program_run.h"
#include "../support/temp_folder.h"
#include "launcher_process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;
using vex::test::kLauncher;
using vex::test::ProgramResult;
using vex::test::RunProgram;
using vex::test::TempFolder;
using vex::test::WaitUntil;
using vex::test::WriteBytes;

namespace {

// A private runtime folder (for the single-instance lock), application-data
// and system folders, and no window system.
std::map<std::string, std::optional<std::string>> QuietEnv(const TempFolder& root)
{
    fs::create_directories(root / "runtime");
    ::chmod((root / "runtime").c_str(), 0700);
    return {{"XDG_RUNTIME_DIR", root / "runtime"}, {"XDG_DATA_HOME", root / "data"},
            {"VEX_SYSTEM_DIR", root / "system"},   {"VEX_UNATTENDED", std::nullopt},
            {"DISPLAY", std::nullopt},             {"WAYLAND_DISPLAY", std::nullopt},
            {"QT_QPA_PLATFORM", std::nullopt}};
}

TEST(LauncherStart, HelpAndVersionAsTheOnlyArgument)
{
    TempFolder root;
    const ProgramResult help = RunProgram({kLauncher, {"--help"}, QuietEnv(root), "", ""});
    ASSERT_TRUE(help.ended);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: vexFLIGHTBOOK [SUITE FOLDER]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("VEX_UNATTENDED=1"), std::string::npos);
    EXPECT_EQ(help.err, "");
    // -h is the short form, word for word the same.
    const ProgramResult shortHelp = RunProgram({kLauncher, {"-h"}, QuietEnv(root), "", ""});
    EXPECT_EQ(shortHelp.status, 0);
    EXPECT_EQ(shortHelp.out, help.out);

    const ProgramResult version = RunProgram({kLauncher, {"--version"}, QuietEnv(root), "", ""});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "vexFLIGHTBOOK " VEX_VERSION "\n");
    EXPECT_EQ(version.err, "");
    // Neither touched the lock nor any folder.
    EXPECT_TRUE(fs::is_empty(root / "runtime"));
    EXPECT_FALSE(fs::exists(root / "data"));
}

TEST(LauncherStart, HelpAndManualPageNameTheDefaultFolderTheLauncherUses)
{
    TempFolder root;
    auto env = QuietEnv(root);
    env["HOME"] = root / "home";
    env["XDG_DATA_HOME"] = std::nullopt;
    env["VEX_UNATTENDED"] = "1";
    // Without a suite folder there, the message names where it looked.
    const ProgramResult run = RunProgram({kLauncher, {}, env, "", ""});
    ASSERT_TRUE(run.ended);
    EXPECT_NE(run.out.find(root / "home" + "/.local/share/VEX Flightbook/vexapp1.exe"), std::string::npos) << run.out;

    const std::string named = "~/.local/share/VEX Flightbook";
    const ProgramResult help = RunProgram({kLauncher, {"--help"}, env, "", ""});
    EXPECT_NE(help.out.find("(default: " + named), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("$XDG_DATA_HOME/VEX Flightbook"), std::string::npos) << help.out;
    const std::string manual = vex::test::ReadBytes(VEX_SOURCE_DIR "/packaging/man/vexFLIGHTBOOK.1");
    EXPECT_NE(manual.find(".IR \"" + named + "\""), std::string::npos);
    EXPECT_EQ(manual.find("application-data folder"), std::string::npos);
}

TEST(LauncherStart, WithoutADisplaySaysWhatToDo)
{
    TempFolder root;
    const ProgramResult r = RunProgram({kLauncher, {}, QuietEnv(root), "", ""});
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "vexFLIGHTBOOK: no display found; run it on a desktop, or use VEX_UNATTENDED=1 for a run "
                     "without a window\n");
    EXPECT_EQ(r.out, "");
}

TEST(LauncherStart, HelpBesideOtherWordsIsASuiteFolder)
{
    // "--help x" names the folder "--help x" under the working folder, and
    // reaches the logbook unchanged.
    TempFolder root;
    const std::string suite = root / "--help x";
    fs::create_directories(suite + "/tech");
    WriteBytes(suite + "/tech/vexsoft.ini", "[vexSoft]\r\nUpdate=411858085\r\n");
    // "sh -": the script's own name starts with a dash.
    WriteBytes(suite + "/vexapp1.exe", "#!/bin/sh -\n"
                                       "line=run\n"
                                       "for a in \"$@\"; do line=\"$line [$a]\"; done\n"
                                       "printf '%s\\n' \"$line\" >> \"$(dirname -- \"$0\")/starts\"\n");
    ::chmod((suite + "/vexapp1.exe").c_str(), 0755);
    auto env = QuietEnv(root);
    env["VEX_UNATTENDED"] = "1";
    const ProgramResult r = RunProgram({kLauncher, {"--help", "x"}, env, "", root.path().string()});
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("Usage"), std::string::npos) << r.out;
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(suite + "/starts"); }, std::chrono::seconds(60)));
    EXPECT_EQ(vex::test::ReadBytes(suite + "/starts"), "run [--help] [x]\n");
}

} // namespace
