#pragma once
#include <string>

namespace vex::platform {

// The folder where this user's programs keep their settings, each in a
// folder of its own: on POSIX $XDG_CONFIG_HOME when it is an absolute path
// (a relative one is ignored, as the convention says), else ~/.config; on
// Windows the roaming application data (%APPDATA%). Empty when no such
// folder can be named.
std::string UserSettingsFolder();

} // namespace vex::platform
