#pragma once
#include <string>

namespace vex::platform {

// A text as it goes into one line of a headless event log (the converter's
// script transcript, the launcher's unattended output): CR as \r, LF as \n
// and a backslash as \\, so every event stays on one line and reads back
// unambiguously.
std::string EscapeEventText(const std::string& text);

} // namespace vex::platform
