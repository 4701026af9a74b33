/*
 * True when any of three display-related environment variables is set; an empty value counts as
 * unset.
 */
#include "display_session.h"

#include <cstdlib>
#include <initializer_list>

namespace vex::platform {

bool DisplaySessionFound()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

} // namespace vex::platform
