#include "start_up.h"

#include <string>

namespace vex::launcher {

void ReportAlreadyOpen(LauncherUi& ui)
{
    ui.Beep();
    ui.Message(MessageIcon::Critical, "VEX Software", std::string("''") + kProductName + "'' is already open !");
}

void ActivationWork(LauncherState& state, LauncherUi& ui)
{
    // The splash is on screen before any work starts.
    ui.ProcessEvents();
    state.NeedsElevation = false;

    // No update check is wired in yet: no update waits.

    if (state.NeedsElevation) {
        ui.Message(MessageIcon::Exclamation, "vexFLIGHTBOOK Software Update",
                   "vexFLIGHTBOOK software update requires additional Administrator rights.  "
                   "You will be prompted by Windows to accept this UAC elevation.\r\n\r\n"
                   "Click 'OK' to continue and press 'Accept' when prompted by Windows...");
    }
}

} // namespace vex::launcher
