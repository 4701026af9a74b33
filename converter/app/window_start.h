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

// Loads the window module from the first candidate that exists and runs the
// window; returns its exit status. A module that cannot be loaded is said on
// `errors`, with status 1.
int StartWindow(const std::vector<std::string>& candidates, const char* program, const Regional& regional,
                const std::string& folder, const std::string& desktopName, std::ostream& errors);

} // namespace vex
