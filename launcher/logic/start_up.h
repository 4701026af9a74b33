#pragma once
#include "launcher_state.h"
#include "launcher_ui.h"

#include <string>

namespace vex::launcher {

// Another copy of the launcher runs: the beep and the critical message
// "''vexFLIGHTBOOK'' is already open !" titled "VEX Software".
void ReportAlreadyOpen(LauncherUi& ui);

// The single-instance lock could not be taken for another reason than a
// running copy: the beep and a critical message titled "VEX Software" that
// names the lock file (or folder) and the system's reason. The launcher
// then ends without doing anything, rather than perhaps run twice.
void ReportLockUnavailable(const LauncherState& state, LauncherUi& ui, const std::string& lockPath,
                           const std::string& reason);

// The splash window's activation work, before Timer1 is enabled: repaint,
// clear NeedsElevation, the update check and, when it finds an update, the
// install, then the elevation notice when the install asks for it.
void ActivationWork(LauncherState& state, LauncherUi& ui);

} // namespace vex::launcher
