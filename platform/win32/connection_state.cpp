#include "connection_state.h"

#include <windows.h>
#include <wininet.h>

namespace vex::platform {

// The system's own answer: a LAN, modem or proxy connection is configured
// and up.
bool NetworkInterfaceUp()
{
    DWORD how = 0;
    return ::InternetGetConnectedState(&how, 0) != 0;
}

} // namespace vex::platform
