/*
 * The user's settings folder is $XDG_CONFIG_HOME when it is absolute, else home plus "/.config".
 */
#include "user_settings_folder.h"

#include "user_folders.h"

namespace vex::platform {

std::string UserSettingsFolder() { return posix::BaseDirectory("XDG_CONFIG_HOME", "/.config"); }

} // namespace vex::platform
