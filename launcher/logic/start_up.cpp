/*
 * Builds the launcher's start-up messages and runs the splash window's activation work, which
 * chains the update check into the install.
 */
#include "start_up.h"

#include <string>

#include "res_text.h"
#include "update_check.h"
#include "update_install.h"

namespace vex::launcher {

void ReportAlreadyOpen(LauncherUi& ui)
{
    ui.Beep();
    // The product name is wrapped in two pairs of single quotes, not in double quotes.
    ui.Message(MessageIcon::Critical, "VEX Software", std::string("''") + kProductName + "'' is already open !");
}

void ReportLockUnavailable(const LauncherState& state, LauncherUi& ui, const std::string& lockPath,
                           const std::string& reason)
{
    ui.Beep();
    ui.Message(MessageIcon::Critical, "VEX Software",
               ResText(TextId::LockUnavailable, state.LanguageOffset) + state.ParagraphBreak + lockPath + " : " + reason);
}

void ActivationWork(LauncherState& state, LauncherUi& ui)
{
    // The splash is on screen before any work starts.
    ui.ProcessEvents();
    // Cleared before the check, so only an install in this run can set it and bring up the notice
    // below.
    state.NeedsElevation = false;

    if (Update_Check(state, ui))
        Update_Install(state, ui);

    // The notice only announces the elevation; ChooseNextProgram reads the same flag later to pick
    // the installer.
    if (state.NeedsElevation) {
        ui.Message(MessageIcon::Exclamation, "vexFLIGHTBOOK Software Update",
                   "vexFLIGHTBOOK software update requires additional Administrator rights.  "
                   "You will be prompted by Windows to accept this UAC elevation.\r\n\r\n"
                   "Click 'OK' to continue and press 'Accept' when prompted by Windows...");
    }
}

} // namespace vex::launcher
