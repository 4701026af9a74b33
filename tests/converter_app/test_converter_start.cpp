// The real vexAEROMATE binary: start-up errors, --help and --version, and
// where a portable copy keeps its settings.
#include "../support/program_run.h"
#include "../support/temp_folder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using vex::test::ProgramResult;
using vex::test::ProgramRun;
using vex::test::ReadBytes;
using vex::test::RunProgram;
using vex::test::TempFolder;
using vex::test::WriteBytes;

namespace {

// VEX_BIN_DIR is a string macro pasted before the literal, giving the path of the built program
// that every test starts as a separate process.
const std::string kConverter = VEX_BIN_DIR "/vexAEROMATE";

// No window system at all: none of the variables that name one.
const std::map<std::string, std::optional<std::string>> kNoDisplay = {
    {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}};

// A copy of the program in `folder` (made) of dir: it finds its settings
// from where it lies.
std::string CopyOfConverter(const TempFolder& dir, const std::string& folder)
{
    // copy_file throws when the target already exists, so each folder name can be used only once
    // per TempFolder.
    const std::string program = dir / (folder + "/vexAEROMATE");
    fs::create_directories(dir / folder);
    fs::copy_file(kConverter, program);
    return program;
}

TEST(ConverterStart, WithoutADisplaySaysWhatToDo)
{
    TempFolder dir;
    // The request holds the program, its arguments, environment overrides (nullopt removes a
    // variable) and the text fed to standard input; the last field is left empty in every call
    // here.
    const ProgramResult r = RunProgram({kConverter, {"--folder", dir.path().string()}, kNoDisplay, "", ""});
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "vexAEROMATE: no display found; run it on a desktop, or use --script FILE for a run without a "
                     "window\n");
    EXPECT_EQ(r.out, "");

    // Empty values name no display either; a script needs none.
    auto emptyDisplay = kNoDisplay;
    // Variables set to empty strings, rather than removed, must still count as no display and end
    // with status 1.
    emptyDisplay["DISPLAY"] = "";
    emptyDisplay["WAYLAND_DISPLAY"] = "";
    EXPECT_EQ(RunProgram({kConverter, {"--folder", dir.path().string()}, emptyDisplay, "", ""}).status, 1);
    // With "--script -" the script comes from standard input, so the same environment without a
    // display still gives a run.
    const ProgramResult script =
        RunProgram({kConverter, {"--folder", dir.path().string(), "--script", "-"}, kNoDisplay, "menu\nshow\n", ""});
    EXPECT_EQ(script.status, 0) << script.err;
    // rfind with position 0 only matches at the start, so this checks that the output begins with
    // the page-0 menu line.
    EXPECT_EQ(script.out.rfind("page 0 |  | menu\n", 0), 0u) << script.out;
}

TEST(ConverterStart, ScriptThatCannotBeOpenedGivesTheSystemsReason)
{
    TempFolder dir;
    // Mode 0 makes opening fail with "Permission denied" for any user but the superuser.
    WriteBytes(dir / "locked.script", "show\n");
    ::chmod((dir / "locked.script").c_str(), 0);
    // The link is named loop and points at "loop" in the same folder, i.e. at itself, so following
    // it fails with too many levels of links.
    fs::create_symlink("loop", dir / "loop");
    // Each case pairs a path with the system's reason text that the program must put after "cannot
    // open script PATH: ".
    const struct {
        std::string file;
        const char* reason;
    } cases[] = {
        {dir / "missing.script", "No such file or directory"},
        {dir / "no/such/folder.script", "No such file or directory"},
        {dir.path().string(), "Is a directory"},
        {dir / "loop", "Too many levels of symbolic links"},
        {dir / "locked.script", "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The superuser reads a file without read rights.
        if (c.file == dir / "locked.script" && ::geteuid() == 0)
            continue;
        const ProgramResult r =
            RunProgram({kConverter, {"--folder", dir.path().string(), "--script", c.file}, {}, "", ""});
        ASSERT_TRUE(r.ended);
        // Every script that cannot be opened ends with status 2, which keeps it apart from status
        // 1 for a missing display.
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "vexAEROMATE: cannot open script " + c.file + ": " + c.reason + "\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST(ConverterStart, ScriptThatFailsWhileReadingEndsWithStatusTwo)
{
    // Reading a process's own memory at offset 0 fails with an I/O error.
    if (!fs::exists("/proc/self/mem"))
        GTEST_SKIP() << "no /proc";
    TempFolder dir;
    const ProgramResult r =
        RunProgram({kConverter, {"--folder", dir.path().string(), "--script", "/proc/self/mem"}, {}, "", ""});
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "vexAEROMATE: line 1: cannot read the script: Input/output error\n");
    EXPECT_EQ(r.out, "");
}

TEST(ConverterStart, SettingsFolderProblemGoesToStandardErrorOnlyInAScriptRun)
{
    // An installed copy (no Tech/ beside it) whose per-user folder cannot be
    // made: the config home lies under a plain file.
    TempFolder dir;
    // The bin folder holds no Tech/, so this copy acts as an installed one and looks for a
    // per-user settings folder.
    const std::string program = CopyOfConverter(dir, "bin");
    WriteBytes(dir / "plain", "");
    // XDG_CONFIG_HOME lies under a plain file, so creating config/vexAEROMATE/Tech beneath it must
    // fail.
    const ProgramResult r =
        RunProgram({program, {"--script", "-"}, {{"XDG_CONFIG_HOME", dir / "plain/config"}}, "page 1\nshow\n", ""});
    // A normal run with --folder gives the reference output.
    const ProgramResult fine =
        RunProgram({kConverter, {"--folder", dir.path().string(), "--script", "-"}, {}, "page 1\nshow\n", ""});
    EXPECT_EQ(r.status, 0);
    // The settings problem must leave standard output unchanged. Standard error is checked by
    // prefix only, because the system's reason follows it.
    EXPECT_EQ(r.out, fine.out);
    EXPECT_EQ(r.err.rfind("vexAEROMATE: cannot create " + (dir / "plain/config/vexAEROMATE/Tech") + ": ", 0), 0u)
        << r.err;
}

TEST(ConverterStart, UnknownLocaleWarnsAndTheRunGoesOn)
{
    TempFolder dir;
    // de_XX is not known, so the program warns and falls back to de_DE, the language part with a
    // known country.
    const ProgramResult r = RunProgram(
        {kConverter, {"--locale", "de_XX", "--folder", dir.path().string(), "--script", "-"}, {}, "show\n", ""});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "vexAEROMATE: unknown locale de_XX; using de_DE\n");
    EXPECT_NE(r.out.find("\ndisplay 0, |"), std::string::npos) << r.out; // German symbols

    const ProgramResult known = RunProgram(
        {kConverter, {"--locale", "fr_FR", "--folder", dir.path().string(), "--script", "-"}, {}, "show\n", ""});
    EXPECT_EQ(known.status, 0);
    // A known locale must produce no warning at all.
    EXPECT_EQ(known.err, "");
}

// The shared libraries that the loader maps into a run, as its LD_DEBUG=files
// report names them (those a program loads later included).
std::string LoadedLibraries(const std::string& loaderReport)
{
    std::string names;
    // Each "file=" starts a name that ends at the next space or newline, and the +5 skips "file="
    // itself. For example, "file=libexpat.so.1 [0]" yields "libexpat.so.1".
    for (size_t at = loaderReport.find("file="); at != std::string::npos; at = loaderReport.find("file=", at + 1))
        names += loaderReport.substr(at + 5, loaderReport.find_first_of(" \n", at) - at - 5) + "\n";
    return names;
}

TEST(ConverterStart, ScriptRunLoadsNoWindowToolkit)
{
    TempFolder dir;
    // LD_DEBUG=files makes the dynamic loader report each library it maps on standard error, and
    // LoadedLibraries scans that report.
    const ProgramResult r = RunProgram({kConverter,
                                        {"--locale", "de_DE", "--folder", dir.path().string(), "--script", "-"},
                                        {{"LD_DEBUG", "files"}},
                                        "page 1\ntype 1\nrow 1\nshow\n",
                                        ""});
    ASSERT_EQ(r.status, 0) << r.err;
    // Under de_DE, 1000 grams shows as 1.000,00, which proves the script really converted a value.
    EXPECT_NE(r.out.find("\nrow 4 | gram - g | 1.000,00 | 1000 |"), std::string::npos) << r.out;
    const std::string loaded = LoadedLibraries(r.err);
    // libexpat must appear, to prove a report was produced; otherwise the two absence checks below
    // would pass on empty text.
    EXPECT_NE(loaded.find("libexpat"), std::string::npos) << "the loader reported nothing:\n" << r.err;
    EXPECT_EQ(loaded.find("Qt6"), std::string::npos) << loaded;
    EXPECT_EQ(loaded.find("vexAEROMATE-window"), std::string::npos) << loaded;
}

// The same command without --script opens the window: the window module and
// Qt are mapped into the running program, which keeps running.
TEST(ConverterStart, WindowComesFromTheSameCommand)
{
    TempFolder dir;
    // The offscreen Qt platform needs no real display, and LD_DEBUG is removed so the loader
    // writes no report.
    std::vector<std::string> envText =
        vex::test::EnvironmentWith({{"QT_QPA_PLATFORM", "offscreen"}, {"LD_DEBUG", std::nullopt}});
    std::vector<char*> envp;
    for (auto& e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = kConverter, folderOption = "--folder", folder = dir.path().string();
    // execve needs null-terminated arrays of mutable char pointers, so argv and envp point into
    // strings that outlive the fork.
    char* argv[] = {program.data(), folderOption.data(), folder.data(), nullptr};
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // Only execve and _exit run in the child. _exit(127) leaves without the test process's exit
    // handlers when the start fails.
    if (pid == 0) {
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    std::string maps;
    bool running = true;
    // Polls every 20 ms for up to 120 s, stopping when the child ends or when its map shows both
    // the window module and Qt Widgets.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < limit) {
        int status = 0;
        // WNOHANG returns at once. A result equal to pid means the child ended, which this test
        // counts as a failure.
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            running = false;
            break;
        }
        // The map is read again each round, because libraries are mapped as start-up goes on.
        maps = ReadBytes("/proc/" + std::to_string(pid) + "/maps");
        if (maps.find("vexAEROMATE-window") != std::string::npos && maps.find("libQt6Widgets") != std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child still running is killed and reaped, so that no process outlives the test.
    if (running) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    // running also stays true when time runs out; the two map checks below then catch that case.
    EXPECT_TRUE(running) << "the window ended by itself";
    EXPECT_NE(maps.find("vexAEROMATE-window"), std::string::npos);
    EXPECT_NE(maps.find("libQt6Widgets"), std::string::npos);
}

// A copy of the program without its window module still runs scripts, and
// says why it cannot open the window: every place it looked in.
TEST(ConverterStart, WithoutItsWindowModuleSaysSo)
{
    TempFolder dir;
    // The alone folder holds no window module, and dir/lib/vexAEROMATE/modules is never made.
    const std::string program = CopyOfConverter(dir, "alone");
    const ProgramResult window =
        RunProgram({program, {"--folder", dir.path().string()}, {{"QT_QPA_PLATFORM", "offscreen"}}, "", ""});
    ASSERT_TRUE(window.ended);
    EXPECT_EQ(window.status, 1);
    const std::string module = std::string("vexAEROMATE-window") + VEX_MODULE_SUFFIX;
    // Both places searched are listed in order: first beside the program, then
    // lib/vexAEROMATE/modules under the program folder's parent, each marked "not found".
    EXPECT_EQ(window.err, "vexAEROMATE: cannot load the window module " + (dir / "alone/" + module) +
                              ": not found; " + (dir / "lib/vexAEROMATE/modules/" + module) + ": not found\n");
    const ProgramResult script =
        RunProgram({program, {"--folder", dir.path().string(), "--script", "-"}, {}, "show\n", ""});
    EXPECT_EQ(script.status, 0) << script.err;
}

TEST(ConverterStart, HelpVersionAndBadOptions)
{
    const ProgramResult help = RunProgram({kConverter, {"--help"}, kNoDisplay, "", ""});
    EXPECT_EQ(help.status, 0);
    // Only the first line of the help text is fixed, checked as a prefix.
    EXPECT_EQ(help.out.rfind("Usage: vexAEROMATE [--locale NAME] [--folder DIR] [--script FILE]\n", 0), 0u);
    EXPECT_EQ(help.err, "");

    const ProgramResult version = RunProgram({kConverter, {"--version"}, kNoDisplay, "", ""});
    EXPECT_EQ(version.status, 0);
    // VEX_VERSION is pasted in as a literal, so the printed version must match the build's
    // exactly.
    EXPECT_EQ(version.out, "vexAEROMATE " VEX_VERSION "\n");

    // --script given as the last argument has no value: status 2, the complaint, then the usage
    // text on standard error.
    const ProgramResult bad = RunProgram({kConverter, {"--script"}, kNoDisplay, "", ""});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err.rfind("vexAEROMATE: --script needs a value\nUsage: ", 0), 0u) << bad.err;
    EXPECT_EQ(bad.out, "");
}

TEST(ConverterStart, PortableCopyKeepsItsSettingsBesideTheProgram)
{
    // A copy of the program in a folder of its own with a writable Tech/:
    // the settings there are read and written; the user's folder stays
    // untouched.
    TempFolder dir;
    const std::string program = CopyOfConverter(dir, "portable");
    fs::create_directories(dir / "portable/Tech");
    // CRLF line ends, as a Windows-style ini file would have, with the rates EUR=1 and USD=2 that
    // only this copy has.
    const std::string ini = "[Rates]\r\nEUR=1\r\nUSD=2\r\nDate=99999\r\n";
    WriteBytes(dir / "portable/Tech/vexAEROMATE.ini", ini);
    // HOME and XDG_CONFIG_HOME name folders that do not exist, so any use of the user's folder
    // would create them and fail the last two checks.
    const ProgramResult r = RunProgram({program,
                                        {"--script", "-"},
                                        {{"XDG_CONFIG_HOME", dir / "config"}, {"HOME", dir / "home"}},
                                        "page 18\nanswer Swiss Franc\nanswer CHF\nmem 1\nno\ntype 10\nrow 3\nshow\n",
                                        ""});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nrow 7 | US Dollar - USD | 20.00 | 20 |"), std::string::npos) << r.out; // the portable rate
    const std::string stored = ReadBytes(dir / "portable/Tech/vexAEROMATE.ini");
    // The chosen currency code must be written back into the portable ini, showing that settings
    // are saved beside the program.
    EXPECT_NE(stored.find("myCurrCode=CHF"), std::string::npos) << stored;
    EXPECT_FALSE(fs::exists(dir / "config"));
    EXPECT_FALSE(fs::exists(dir / "home"));
}

} // namespace
