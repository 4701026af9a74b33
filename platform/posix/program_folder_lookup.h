#pragma once
#include <optional>
#include <string>

namespace vex::platform::posix {

// The program's folder from the places the system tells it: `selfLink`, the
// link to the running program's file (/proc/self/exe); else `startName`, the
// name the program was started by as the system's loader got it (the
// auxiliary vector's AT_EXECFN, null when it has none), which a relative
// name reads against the current folder as the start did. The name's links
// are resolved: the folder is the one that holds the file itself. Nothing
// when neither leads to the program's file.
std::optional<std::string> ProgramFolderFrom(const std::string& selfLink, const char* startName);

} // namespace vex::platform::posix
