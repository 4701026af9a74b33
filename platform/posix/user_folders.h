#pragma once
// The user's folders by the XDG conventions, shared by the POSIX services
// that need them (special folders, the settings folder, the single-instance lock).
#include <string>

namespace vex::platform::posix {

// The environment variable's value, or "" when it is unset.
std::string Environment(const char* name);

bool IsAbsolute(const std::string& path);

std::string WithoutTrailingSlashes(std::string path);

// The user's home folder: $HOME when it is absolute, else the password
// database; empty when neither names one.
std::string HomeFolder();

// An XDG base directory: the variable when it holds an absolute path (a
// relative one is ignored, as the convention says), else home + fallback;
// empty when neither is known.
std::string BaseDirectory(const char* variable, const char* homeRelative);

} // namespace vex::platform::posix
