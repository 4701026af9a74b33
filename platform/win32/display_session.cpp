#include "display_session.h"

#include <windows.h>

namespace vex::platform {

// A window can be shown when the process's window station is the visible
// one (an interactive desktop); a service or a scheduled task without a
// logged-on desktop has an invisible one.
bool DisplaySessionFound()
{
    const HWINSTA station = ::GetProcessWindowStation();
    if (station == nullptr)
        return false;
    USEROBJECTFLAGS flags{};
    if (!::GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr))
        return true; // not known: let the window system decide
    return (flags.dwFlags & WSF_VISIBLE) != 0;
}

} // namespace vex::platform
