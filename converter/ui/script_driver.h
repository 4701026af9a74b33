#pragma once
#include "regional.h"
#include "script_dialogs.h"

#include <iosfwd>
#include <string>

namespace vex {

// Runs a script against a fresh converter window: returns the exit status
// (0, or 2 for a bad line, reported on err).
int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
              const Regional& regional, const std::string& folder);

} // namespace vex
