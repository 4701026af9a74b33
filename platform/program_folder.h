#pragma once
#include <string>

namespace vex::platform {

// The folder that holds the running program's executable, without a
// trailing separator; "." when it cannot be found.
std::string ProgramFolder();

} // namespace vex::platform
