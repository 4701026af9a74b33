// vexAEROMATE: the unit converter and flight calculator.
#include "display_session.h"
#include "options.h"
#include "program_folder.h"
#include "program_start.h"
#include "regional_settings.h"
#include "script_driver.h"
#include "script_file.h"
#include "settings_folder.h"
#include "window_start.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    vex::platform::UseBinaryStandardStreams();
    const vex::ParsedOptions parsed = vex::ParseOptions(vex::platform::ProgramArguments(argc, argv));
    const vex::Options& options = parsed.options;
    if (!parsed.error.empty()) {
        std::cerr << "vexAEROMATE: " << parsed.error << "\n" << vex::kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << vex::kUsage;
        return 0;
    }
    if (options.version) {
        std::cout << "vexAEROMATE " VEX_VERSION "\n";
        return 0;
    }
    if (options.haveScript)
        std::ios::sync_with_stdio(false);
    // Without a window system Qt would end in an abort and a core dump.
    if (!options.haveScript && !vex::platform::DisplaySessionFound()) {
        std::cerr << "vexAEROMATE: no display found; run it on a desktop, or use --script FILE for a run without a "
                     "window\n";
        return 1;
    }

    std::ifstream scriptFile;
    if (options.haveScript && options.script != "-") {
        const std::string reason = vex::OpenScriptFile(options.script, scriptFile);
        if (!reason.empty()) {
            std::cerr << "vexAEROMATE: cannot open script " << options.script << ": " << reason << "\n";
            return 2;
        }
    }

    // The window module and the settings of a portable or installed copy are
    // found from the program's own folder; where the system cannot tell it,
    // the program does not start rather than take them from wherever it was
    // started. A script run with --folder needs neither.
    const std::optional<std::string> foundFolder = vex::platform::FindProgramFolder();
    if (!foundFolder && !(options.haveScript && !options.folder.empty())) {
        std::cerr << "vexAEROMATE: cannot find the program's own folder, where its window module and settings lie "
                     "(no /proc, and the name it was started by does not lead to it); nothing is taken from the "
                     "current folder instead\n";
        return 1;
    }
    const std::string programFolder = foundFolder.value_or(std::string());
    const vex::SettingsFolder settings =
        vex::ChooseSettingsFolder(vex::GatherSettingsFacts(options.folder, programFolder));
    std::string settingsProblem;
    if (settings.perUser) {
        settingsProblem = vex::PreparePerUserFolder(settings.folder, vex::DeliveredSettingsFile(programFolder));
        if (!settingsProblem.empty())
            std::cerr << "vexAEROMATE: " << settingsProblem << "\n";
    }
    const vex::Regional regional = vex::RegionalSettings(options.locale, std::cerr);

    if (options.haveScript) {
        std::istream& in = options.script == "-" ? std::cin : scriptFile;
        return vex::RunScript(in, std::cout, std::cerr, regional, settings.folder);
    }
    // The window toolkit is loaded now, and only now. The desktop finds the
    // program's menu entry and icon by VEX_APP_ID. A window user does not
    // read standard error: the window shows the settings problem too.
    return vex::StartWindow(
        vex::WindowModuleCandidates(programFolder, VEX_WINDOW_MODULE, VEX_WINDOW_MODULE_DIR),
        {argc > 0 ? argv[0] : "vexAEROMATE", VEX_VERSION, regional, settings.folder, VEX_APP_ID, settingsProblem},
        std::cerr);
}
