#pragma once
// The few socket calls the loopback HTTP server needs, over each system's
// own socket library (tests/support/posix or win32, chosen by the build).
#include <cstddef>
#include <cstdint>

namespace vex::test::sockets {

using Handle = std::intptr_t;
inline constexpr Handle kNone = -1;

// A socket listening on 127.0.0.1 at a port of the system's choice, which
// `port` receives; kNone when that fails.
Handle ListenOnLoopback(int& port);
// Whether the socket has something to read (or a connection to accept)
// within `milliseconds`; false on an error too.
bool Readable(Handle socket, int milliseconds, bool& failed);
Handle Accept(Handle listener);
// Bytes received or sent; 0 when the peer closed; negative on an error.
long Receive(Handle socket, char* buffer, std::size_t size);
long Send(Handle socket, const char* bytes, std::size_t size);
void Close(Handle socket);

} // namespace vex::test::sockets
