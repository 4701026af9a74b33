// The window module that the real vexAEROMATE finds: a damaged one, one in
// the installation's module folder, and modules of other builds. None of
// them crashes the program or runs unsaid.
#include "../support/program_run.h"
#include "../support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using vex::test::ProgramResult;
using vex::test::RunProgram;
using vex::test::TempFolder;

namespace {

// The file name that the program looks for, ending in the module suffix the build gives for this
// platform.
const std::string kModuleName = std::string("vexAEROMATE-window") + VEX_MODULE_SUFFIX;
const std::string kModule = VEX_BIN_DIR "/" + kModuleName;

// An installation in `dir`: the program in bin/, modules (none yet) in
// lib/vexAEROMATE/modules/.
struct Installation {
    // Copies the built program into dir/bin. The error texts below show it looking for its module
    // first beside itself in bin/, then in lib/vexAEROMATE/modules/. Neither place holds a module
    // until a test puts one there.
    explicit Installation(const TempFolder& dir)
        : program(dir / "bin/vexAEROMATE"), beside(dir / ("bin/" + kModuleName)),
          installed(dir / ("lib/vexAEROMATE/modules/" + kModuleName)), folder(dir / "settings")
    {
        fs::create_directories(dir / "bin");
        fs::create_directories(dir / "lib/vexAEROMATE/modules");
        fs::create_directories(folder);
        fs::copy_file(VEX_BIN_DIR "/vexAEROMATE", program);
    }

    ProgramResult OpenWindow() const
    {
        // No script is given, so the program takes the window path. The offscreen platform lets it
        // run without a display, and --folder keeps its settings inside the temporary folder.
        return RunProgram({program, {"--folder", folder}, {{"QT_QPA_PLATFORM", "offscreen"}}, "", ""});
    }

    std::string program, beside, installed, folder;
};

// The module cut at `size` bytes, at `path`.
void CutModule(const std::string& path, std::uintmax_t size)
{
    // Overwriting is needed because the damaged-module test cuts the same path once for each size.
    fs::copy_file(kModule, path, fs::copy_options::overwrite_existing);
    fs::resize_file(path, size);
}

TEST(WindowModule, DamagedModuleIsRefusedWithoutACrash)
{
    TempFolder dir;
    const Installation copy(dir);
    const std::uintmax_t size = fs::file_size(kModule);
    // Sizes run from a short start of the file up to one byte short of the whole. For a
    // 300000-byte module they are 1000, 100000, 200000 and 299999.
    for (const std::uintmax_t cut : {std::uintmax_t{1000}, size / 3, size / 3 * 2, size - 1}) {
        SCOPED_TRACE(cut);
        CutModule(copy.beside, cut);
        const ProgramResult r = copy.OpenWindow();
        ASSERT_TRUE(r.ended);
        EXPECT_EQ(r.status, 1);
        // A prefix check: the message must start this way and name the cut size, while the text
        // after "bytes; " is left open.
        EXPECT_EQ(r.err.rfind("vexAEROMATE: cannot load the window module " + copy.beside +
                                  ": the file is incomplete or damaged (" + std::to_string(cut) + " bytes; ",
                              0),
                  0u)
            << r.err;
        // The whole report is a single line, ending in its only newline.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

TEST(WindowModule, EveryPlaceLookedInIsNamed)
{
    TempFolder dir;
    const Installation copy(dir);
    // Only the installed place holds a module, so the report names the empty place beside the
    // program first, then the damaged one.
    CutModule(copy.installed, 4096);
    const ProgramResult r = copy.OpenWindow();
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("vexAEROMATE: cannot load the window module " + copy.beside + ": not found; " +
                              copy.installed + ": the file is incomplete or damaged (4096 bytes; ",
                          0),
              0u)
        << r.err;
}

TEST(WindowModule, ModuleOfAnotherBuildIsNotRunAndSaysSo)
{
    const struct {
        const char* module;
        std::string belongsTo;
        std::string shown; // what the module shows in its message box
    } cases[] = {
        {"other-window-module", "vexAEROMATE 0.9.0", "message box: "},
        {"old-window-module", "another build of vexAEROMATE", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        TempFolder dir;
        const Installation copy(dir);
        // A module built for another program version, placed where an installed module lies; it
        // must be refused without being run.
        fs::copy_file(VEX_BIN_DIR "/" + std::string(c.module) + VEX_MODULE_SUFFIX, copy.installed);
        const ProgramResult r = copy.OpenWindow();
        ASSERT_TRUE(r.ended);
        EXPECT_EQ(r.status, 1);
        const std::string problem = "the window module " + copy.installed + " belongs to " + c.belongsTo +
                                    ", not to this program (vexAEROMATE " VEX_VERSION ")";
        EXPECT_EQ(r.err, "vexAEROMATE: " + problem + "\n");
        // Only the module that shows a message box writes to standard output, with the same
        // problem text. The other one leaves standard output empty.
        EXPECT_EQ(r.out, c.shown.empty() ? "" : c.shown + problem + "\n");
    }
}

} // namespace
