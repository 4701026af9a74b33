#pragma once
#include <optional>
#include <string>

namespace vex::platform {

// The folder that holds the running program's executable, without a
// trailing separator, as the system says it. Nothing when the system cannot
// say: the folder is then unknown, never guessed (the current folder would
// let whoever chose it put a module or settings under the program).
std::optional<std::string> FindProgramFolder();

// FindProgramFolder, or "." when the folder is unknown.
std::string ProgramFolder();

} // namespace vex::platform
