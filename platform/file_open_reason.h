#pragma once
#include <string>

namespace vex::platform {

// Why `path` cannot be opened for reading, in the C library's words ("No
// such file or directory", "Permission denied", ...), asked of the system
// itself: a stream does not promise to leave the reason in errno. Asking
// never waits (a named pipe without a writer does not hold the program).
std::string OpenForReadingFailure(const std::string& path);

// True when `path` names a folder (a stream opens one without complaint and
// then reads nothing).
bool IsFolder(const std::string& path);

} // namespace vex::platform
