#pragma once
#include <string>
#include <vector>

#include "launcher_state.h"

namespace vex::launcher {

// The launcher's argument text: its arguments joined by one blank, as the
// text after the program name on a command line.
std::string ArgumentText(const std::vector<std::string>& arguments);

// The text without leading and trailing blanks (spaces only).
std::string TrimBlanks(const std::string& text);

// Empty when the text is blank; else the text without one trailing "\" or
// "/" when it ends in one; else the text unchanged.
std::string StripTrailingBackslash(const std::string& text);

// BaseFolder = the trimmed argument text, or, when that is empty, the
// current user's application-data folder + "/VEX Flightbook". Quotes are
// left as they are.
void SetBaseFolder(LauncherState& state);

} // namespace vex::launcher
