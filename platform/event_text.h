#pragma once
#include <string>

namespace vex::platform {

// A text as it goes into one line of a headless event log (the converter's
// script transcript and its bad-line message, the launcher's unattended
// output): CR as \r, LF as \n and a backslash as \\, so every event stays on
// one line and reads back unambiguously; every other control byte (C0 and
// DEL, among them ESC and BEL) as \x and two lower-case hex digits, so a
// text never drives the terminal it is printed on. Other bytes, UTF-8
// sequences among them, are kept as they are.
std::string EscapeEventText(const std::string& text);

} // namespace vex::platform
