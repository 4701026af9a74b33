/*
 * True when any non-loopback network interface is both up and running; a failed interface query
 * counts as no connection.
 */
#include "connection_state.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace vex::platform {

bool NetworkInterfaceUp()
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return false;
    bool up = false;
    for (const ifaddrs* i = list; i != nullptr && !up; i = i->ifa_next)
        up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    ::freeifaddrs(list);
    return up;
}

} // namespace vex::platform
