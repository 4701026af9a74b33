#pragma once
#include "regional.h"

#include <string>

namespace vex {

// Opens the converter window and runs the event loop; returns the exit code.
int RunWindow(int argc, char** argv, const Regional& regional, const std::string& folder);

} // namespace vex
