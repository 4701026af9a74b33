#pragma once
#include <string>

namespace vex::platform {

// A function exported by a shared library that is loaded at run time (a
// program's optional part, kept out of its start-up).
struct ModuleFunction {
    void* address = nullptr; // null when the library or the function was not found
    std::string error;       // the system's reason when address is null
};

// Loads the shared library at `path` (UTF-8; a file name with the platform's
// library suffix, as the build names it) and finds its exported plain-C
// function `name`. The library stays loaded until the program ends: its code
// and the libraries it brings may keep running until then.
ModuleFunction LoadModuleFunction(const std::string& path, const std::string& name);

} // namespace vex::platform
