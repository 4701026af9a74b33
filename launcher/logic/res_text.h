#pragma once
#include <string>

namespace vex::launcher {

// The launcher's message text number `number`: the string-table entry at
// languageOffset + number (20000 + number holds the English texts). An entry
// that does not exist gives " [LL <number> ?] "; nothing is reported.
std::string ResText(int number, int languageOffset = 20000);

} // namespace vex::launcher
