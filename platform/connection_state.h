#pragma once

namespace vex::platform {

// Whether the machine may reach the internet: true when a network interface
// other than loopback is up. Says nothing about any particular server.
bool NetworkInterfaceUp();

} // namespace vex::platform
