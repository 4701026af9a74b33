#pragma once
#include "launcher_state.h"
#include "launcher_ui.h"

namespace vex::launcher {

// Another copy of the launcher runs: the beep and the critical message
// "''vexFLIGHTBOOK'' is already open !" titled "VEX Software".
void ReportAlreadyOpen(LauncherUi& ui);

// The splash window's activation work, before Timer1 is enabled: repaint,
// clear NeedsElevation, the update check and, when it finds an update, the
// install, then the elevation notice when the install asks for it.
void ActivationWork(LauncherState& state, LauncherUi& ui);

} // namespace vex::launcher
