#pragma once
#include "regional.h"

#include <ostream>
#include <string>
#include <vector>

namespace vex {

// Where the window module may be, in order: beside the program (a build
// folder, a portable copy, Windows), then in the library folder of an
// installation (`installedFolder`, relative to the program's folder).
std::vector<std::string> WindowModuleCandidates(const std::string& programFolder, const std::string& fileName,
                                                const std::string& installedFolder);

// What the window starts with.
struct WindowStart {
    const char* program; // argv[0]
    std::string version; // of this program: the module must be of the same
    Regional regional;
    std::string folder;       // the folder that holds Tech/
    std::string desktopName;  // the name the desktop knows the program by
    std::string startProblem; // shown in the window once it is up
};

// Loads the window module from the first candidate that exists and runs the
// window; returns its exit status. A module that cannot be loaded (none
// found, a damaged file, a file the system refuses) is said on `errors`,
// naming every place looked in, with status 1. So is a module of another
// version of the program, which is not run: where it can, it also shows
// that in a message box.
int StartWindow(const std::vector<std::string>& candidates, const WindowStart& start, std::ostream& errors);

} // namespace vex
