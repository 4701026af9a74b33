// The real vexAEROMATE on a system without /proc: it finds its own folder
// from the name it was started by, and takes nothing from the current
// folder, neither a window module nor settings. Where even that name leads
// nowhere, it does not start.
#include "../support/program_run.h"
#include "../support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using vex::test::ProgramResult;
using vex::test::ReadBytes;
using vex::test::RunProgram;
using vex::test::TempFolder;
using vex::test::WriteBytes;

namespace {

const std::string kWithoutProc = VEX_BIN_DIR "/vex_without_proc";
const std::string kModuleName = std::string("vexAEROMATE-window") + VEX_MODULE_SUFFIX;
const std::string kPlantedIni = "[Rates]\r\nEUR=1\r\nDate=99999\r\n";
const char* const kOwnCurrency = "page 18\nanswer Peso\nanswer MXN\nno\nmem 1\nclose\n";

// Standard error without the notes of a sanitized build's runtime, which
// without /proc cannot read the program's name for its reports.
std::string WithoutSanitizerNotes(const std::string& err)
{
    std::string kept;
    for (std::size_t at = 0; at < err.size();) {
        const std::size_t end = std::min(err.find('\n', at), err.size() - 1) + 1;
        const std::string line = err.substr(at, end - at);
        if (!(line.rfind("==", 0) == 0 && line.find("==WARNING: reading executable name failed") != std::string::npos))
            kept += line;
        at = end;
    }
    return kept;
}

// A portable copy of the program in prog/ (its Tech/ may be written), and a
// working folder work/ in which someone has put a module and settings.
struct Scene {
    explicit Scene(const TempFolder& dir) : prog(dir / "prog"), work(dir / "work")
    {
        fs::create_directories(prog + "/Tech");
        fs::create_directories(work + "/Tech");
        fs::copy_file(VEX_BIN_DIR "/vexAEROMATE", prog + "/vexAEROMATE");
        WriteBytes(prog + "/Tech/vexAEROMATE.ini", kPlantedIni);
        WriteBytes(work + "/" + kModuleName, "planted module");
        WriteBytes(work + "/Tech/vexAEROMATE.ini", kPlantedIni);
    }

    // `program` started without /proc from work/, with `arguments`.
    ProgramResult Run(const std::vector<std::string>& start, const std::string& input,
                      bool window = false) const
    {
        std::map<std::string, std::optional<std::string>> env{{"ASAN_OPTIONS", "detect_leaks=0"}};
        if (window)
            env["QT_QPA_PLATFORM"] = "offscreen";
        ProgramResult r = RunProgram({kWithoutProc, start, env, input, work});
        r.err = WithoutSanitizerNotes(r.err);
        return r;
    }

    std::string prog, work;
};

// Whether this system lets a test make a mount namespace without /proc.
bool NamespacesAllowed()
{
    const ProgramResult r = RunProgram({kWithoutProc, {"/bin/true"}, {}, "", ""});
    return r.ended && r.status == 0;
}

TEST(WithoutProc, TheProgramsOwnFolderNotTheCurrentOne)
{
    if (!NamespacesAllowed())
        GTEST_SKIP() << "no mount namespace for this user: the folder lookup's own test covers it";
    TempFolder dir;
    const Scene scene(dir);
    fs::create_directories(dir / "links");
    fs::create_symlink(scene.prog + "/vexAEROMATE", dir / "links/vexAEROMATE");
    // By an absolute name, by one relative to the working folder, and
    // through a link in another folder.
    for (const std::string& name :
         {scene.prog + "/vexAEROMATE", std::string("../prog/vexAEROMATE"), dir / "links/vexAEROMATE"}) {
        SCOPED_TRACE(name);
        WriteBytes(scene.prog + "/Tech/vexAEROMATE.ini", kPlantedIni);
        const ProgramResult script = scene.Run({name, "--locale", "en_US", "--script", "-"}, kOwnCurrency);
        EXPECT_EQ(script.status, 0) << script.err;
        EXPECT_NE(ReadBytes(scene.prog + "/Tech/vexAEROMATE.ini").find("myCurrCode=MXN"), std::string::npos);
        EXPECT_EQ(ReadBytes(scene.work + "/Tech/vexAEROMATE.ini"), kPlantedIni);

        const ProgramResult window = scene.Run({name}, "", true);
        EXPECT_EQ(window.status, 1);
        EXPECT_EQ(window.err.rfind("vexAEROMATE: cannot load the window module " + scene.prog + "/" + kModuleName +
                                       ": not found; ",
                                   0),
                  0u)
            << window.err;
        EXPECT_EQ(window.err.find(scene.work), std::string::npos) << window.err;
    }
    EXPECT_EQ(ReadBytes(scene.work + "/Tech/vexAEROMATE.ini"), kPlantedIni);
    EXPECT_FALSE(fs::exists(scene.work + "/Tech/.vexAEROMATE.ini.lock"));
}

TEST(WithoutProc, AFolderThatCannotBeFoundStopsTheStart)
{
    if (!NamespacesAllowed())
        GTEST_SKIP() << "no mount namespace for this user: the folder lookup's own test covers it";
    TempFolder dir;
    const Scene scene(dir);
    const std::string program = scene.prog + "/vexAEROMATE";
    const std::string refusal =
        "vexAEROMATE: cannot find the program's own folder, where its window module and settings lie (no /proc, "
        "and the name it was started by does not lead to it); nothing is taken from the current folder instead\n";
    const struct {
        std::vector<std::string> arguments;
        bool window;
    } cases[] = {{{}, true}, {{"--script", "-"}, false}};
    for (const auto& c : cases) {
        std::vector<std::string> start{"--by-descriptor", program};
        start.insert(start.end(), c.arguments.begin(), c.arguments.end());
        const ProgramResult r = scene.Run(start, kOwnCurrency, c.window);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, refusal);
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(ReadBytes(scene.work + "/Tech/vexAEROMATE.ini"), kPlantedIni);
    EXPECT_EQ(ReadBytes(scene.prog + "/Tech/vexAEROMATE.ini"), kPlantedIni);

    // A script run told where its settings are needs no folder of its own.
    const ProgramResult told =
        scene.Run({"--by-descriptor", program, "--folder", scene.prog, "--script", "-"}, kOwnCurrency);
    EXPECT_EQ(told.status, 0) << told.err;
    EXPECT_NE(ReadBytes(scene.prog + "/Tech/vexAEROMATE.ini").find("myCurrCode=MXN"), std::string::npos);
}

} // namespace
