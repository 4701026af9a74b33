#pragma once
#include "file_moves.h"
#include "launcher_state.h"
#include "launcher_ui.h"

#include <string>

namespace vex::launcher {

// Installs the update waiting in BaseFolder/support: unpacks its archives
// there, places every file in the suite folder its type calls for (keeping
// the previous database in Lastversion), sets state.NeedsElevation for
// components only the elevated installer may place, and records the stamp
// of the newest file handled. Any error ends the install with one message;
// the stamp is then not written, so the next start repeats the update.
void Update_Install(LauncherState& state, LauncherUi& ui);
// The same, with the unpack's and the database's moves made through `moves`.
void Update_Install(LauncherState& state, LauncherUi& ui, FileMoves& moves);

// Moves the progress bar: to its maximum when `total`, else 5 up, starting
// again just above its minimum when it would pass the top.
void Progress_Move(bool total, LauncherUi& ui);

// The folder for components shared with the system (empty when unknown).
std::string SystemDirectory();

// Makes the file writable by its owner; ignores every error.
void ClearAttributes(const std::string& path);

} // namespace vex::launcher
