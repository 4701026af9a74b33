// vexFLIGHTBOOK: the launcher of the logbook suite. It refuses to run twice,
// decides the suite folder, shows its splash while the update check runs,
// and a second later starts the logbook application and ends.
#include <QApplication>
#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base_folder.h"
#include "display_session.h"
#include "frm_update.h"
#include "launcher_state.h"
#include "program_folder.h"
#include "program_start.h"
#include "single_instance.h"
#include "start_up.h"
#include "suite_lock.h"
#include "unattended_frame.h"

using namespace vex::launcher;

namespace {

// The default suite folder: the user's application-data folder, as the
// system folders give it, + "VEX Flightbook".
#ifdef _WIN32
constexpr const char* kDefaultSuiteFolder = "%APPDATA%\\VEX Flightbook";
#else
constexpr const char* kDefaultSuiteFolder =
    "~/.local/share/VEX Flightbook,\n"
    "or $XDG_DATA_HOME/VEX Flightbook when XDG_DATA_HOME is set";
#endif

const char* const kUsageHead =
    "Usage: vexFLIGHTBOOK [SUITE FOLDER]\n"
    "\n"
    "Installs the updates found in the suite's support folder, then starts the\n"
    "logbook. SUITE FOLDER is passed on unchanged to the program it starts\n"
    "(default: ";

const char* const kUsageTail =
    ").\n"
    "\n"
    "  -h, --help          as the only argument: this text\n"
    "  --version           as the only argument: the program's version\n"
    "\n"
    "Environment:\n"
    "  VEX_UNATTENDED=1    no window: messages, beeps, file and step labels and the\n"
    "                      progress are printed as lines; each message gets its\n"
    "                      default answer\n"
    "  VEX_SYSTEM_DIR      the folder that stands in for the system directory\n"
    "                      (default ~/.local/lib/vexsoft)\n";

bool Unattended()
{
    const char* value = std::getenv("VEX_UNATTENDED");
    return value && std::strcmp(value, "1") == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    vex::platform::UseBinaryStandardStreams();
    const std::vector<std::string> arguments = vex::platform::ProgramArguments(argc, argv);
    // Any other command line names the suite folder, even one that starts
    // with a dash.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << kUsageHead << kDefaultSuiteFolder << kUsageTail;
        return 0;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        std::cout << "vexFLIGHTBOOK " VEX_VERSION "\n";
        return 0;
    }
    const bool unattended = Unattended();
    // Without a window system Qt would end in an abort and a core dump.
    if (!unattended && !vex::platform::DisplaySessionFound()) {
        std::cerr << "vexFLIGHTBOOK: no display found; run it on a desktop, or use VEX_UNATTENDED=1 for a run "
                     "without a window\n";
        return 1;
    }

    LauncherState state;
    state.Arguments = arguments;

    // The lock comes first: a second copy ends before anything else is done.
    vex::platform::SingleInstance instance(kProductName);

    // Qt sees only the program name: the arguments belong to the suite
    // folder and the program started at the end, and words such as -style
    // or -platform must reach it untouched.
    char programName[] = "vexFLIGHTBOOK";
    char* qtArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
    int qtArgc = 1;
    std::unique_ptr<QCoreApplication> app;
    if (unattended)
        app = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
    else
        app = std::make_unique<QApplication>(qtArgc, qtArgv);

    const std::string ownFolder = vex::platform::ProgramFolder();

    // The frame the person meets: the splash window, or the printer of a
    // run without a window.
    std::unique_ptr<UnattendedFrame> printer;
    std::unique_ptr<frmUpdate> window;
    LauncherUi* ui = nullptr;
    if (unattended) {
        printer = std::make_unique<UnattendedFrame>(state, ownFolder);
        ui = printer.get();
    } else {
        window = std::make_unique<frmUpdate>(state, ownFolder);
        ui = window.get();
    }

    using Lock = vex::platform::SingleInstance::State;
    if (instance.state() == Lock::HeldByOther) {
        ReportAlreadyOpen(*ui);
        return 0;
    }
    if (instance.state() == Lock::Unavailable) {
        ReportLockUnavailable(state, *ui, instance.path(), instance.reason());
        return 1;
    }
    SetBaseFolder(state);
    // The per-user lock's place depends on the environment (a copy started
    // by cron has no runtime folder): a second copy that took its own is
    // still stopped here, at the suite folder, before it touches anything.
    // A suite lock that cannot be taken (a missing folder) is left to the
    // install, which takes it for itself.
    const SuiteLock suite(state.BaseFolder);
    if (suite.state() == SuiteLock::State::HeldByOther) {
        ReportAlreadyOpen(*ui);
        return 0;
    }
    state.HoldsSuiteLock = suite.state() == SuiteLock::State::Acquired;

    if (printer) {
        printer->Form_Activate();
        app->exec();
        return printer->ExitStatus();
    }
    window->Form_Load();
    window->show();
    app->exec();
    return window->ExitStatus();
}
