#pragma once
#include <string>
#include <vector>

#include "launcher_state.h"
#include "launcher_ui.h"

namespace vex::launcher {

// The program the launcher hands over to, and what it passes on.
struct NextProgram {
    std::string path;
    std::vector<std::string> arguments; // the launcher's own, unchanged
};

inline constexpr const char* kApplicationName = "vexapp1.exe";
inline constexpr const char* kElevatedInstallerName = "VEX Flightbook update installer.exe";

// The logbook application in BaseFolder, or, with NeedsElevation, the
// elevated installer beside the launcher's own executable (`ownFolder`).
NextProgram ChooseNextProgram(const LauncherState& state, const std::string& ownFolder);

// The same choice as one Windows command line: the quoted program path, then
// the argument text as received (untrimmed), after one blank for the
// application and with no blank for the installer.
std::string WindowsCommandLine(const LauncherState& state, const std::string& ownFolder);

// Starts the next program detached and does not wait for it. When it cannot
// be started: a critical message titled with the product name giving the
// system's error text, and false.
bool HandOver(const LauncherState& state, LauncherUi& ui, const std::string& ownFolder);

} // namespace vex::launcher
