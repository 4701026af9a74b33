#pragma once
#include "launcher_state.h"
#include "launcher_ui.h"

#include <string>

namespace vex::launcher {

// One value of a settings file (at most 254 characters; "" when the file,
// section or key is missing). With `reportMissing`, an empty value is
// reported in a message box titled with the program's name. The file is
// found without regard to case; the message names it as given.
std::string ReadIniValue(const std::string& section, const std::string& key, const std::string& file,
                         bool reportMissing, const LauncherState& state, LauncherUi& ui);

// Writes one value. The file is found without regard to case; a missing
// file is created, and so is its folder when that is missing. Failures are
// not reported: the value is simply not there at the next read.
// The message ReadIniValue shows for a missing value.
void ReportMissingIniValue(const std::string& section, const std::string& key, const std::string& file,
                           const LauncherState& state, LauncherUi& ui);

void WriteIniValue(const std::string& section, const std::string& key, const std::string& value,
                   const std::string& file);

} // namespace vex::launcher
