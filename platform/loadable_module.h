#pragma once
#include <string>

namespace vex::platform {

// A function exported by a shared library that is loaded at run time (a
// program's optional part, kept out of its start-up).
struct ModuleFunction {
    void* address = nullptr; // null when the library or the function was not found
    std::string error;       // why, when address is null; it does not repeat the path
};

// Loads the shared library at `path` (UTF-8; a file name with the platform's
// library suffix, as the build names it) and finds its exported plain-C
// function `name`. The library stays loaded until the program ends: its code
// and the libraries it brings may keep running until then.
//
// A file that is not whole (ModuleImageProblem) is refused before the
// system's loader maps it, so a cut or damaged library is an error here, not
// a crash inside the loader.
ModuleFunction LoadModuleFunction(const std::string& path, const std::string& name);

// Another exported plain-C function of a library that LoadModuleFunction
// loaded from `path`; null when it has none of that name.
void* ModuleExport(const std::string& path, const std::string& name);

} // namespace vex::platform
