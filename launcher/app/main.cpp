// vexFLIGHTBOOK: the launcher of the logbook suite. It refuses to run twice,
// decides the suite folder, shows its splash while the update check runs,
// and a second later starts the logbook application and ends.
#include <QApplication>
#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "base_folder.h"
#include "frm_update.h"
#include "launcher_state.h"
#include "program_folder.h"
#include "single_instance.h"
#include "start_up.h"
#include "unattended_frame.h"

using namespace vex::launcher;

namespace {

bool Unattended()
{
    const char* value = std::getenv("VEX_UNATTENDED");
    return value && std::strcmp(value, "1") == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    LauncherState state;
    state.Arguments.assign(argv + (argc > 0 ? 1 : 0), argv + argc);

    // The lock comes first: a second copy ends before anything else is done.
    vex::platform::SingleInstance instance(kProductName);

    // Qt sees only the program name: the arguments belong to the suite
    // folder and the program started at the end, and words such as -style
    // or -platform must reach it untouched.
    char programName[] = "vexFLIGHTBOOK";
    char* qtArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
    int qtArgc = 1;
    const bool unattended = Unattended();
    std::unique_ptr<QCoreApplication> app;
    if (unattended)
        app = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
    else
        app = std::make_unique<QApplication>(qtArgc, qtArgv);

    const std::string ownFolder = vex::platform::ProgramFolder();

    if (unattended) {
        UnattendedFrame frame(state, ownFolder);
        if (instance.state() == vex::platform::SingleInstance::State::HeldByOther) {
            ReportAlreadyOpen(frame);
            return 0;
        }
        SetBaseFolder(state);
        frame.Form_Activate();
        app->exec();
        return frame.ExitStatus();
    }

    frmUpdate window(state, ownFolder);
    if (instance.state() == vex::platform::SingleInstance::State::HeldByOther) {
        ReportAlreadyOpen(window);
        return 0;
    }
    SetBaseFolder(state);
    window.Form_Load();
    window.show();
    app->exec();
    return window.ExitStatus();
}
