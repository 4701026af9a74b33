#pragma once
#include <string>

namespace vex::platform {

// True when another process has the file open: one of its descriptors, or
// the program it runs, is that file. Programs on the suite's home platform
// cannot lose an open file to a rename or a replacement; here they can, so
// the install asks this first and refuses as the home platform would.
// Processes whose descriptors this user may not read are not seen.
bool IsOpenByOtherProcess(const std::string& path);

} // namespace vex::platform
