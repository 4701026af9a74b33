#include "../loopback_socket.h"

#include <winsock2.h>

namespace vex::test::sockets {

namespace {

SOCKET Native(Handle socket) { return static_cast<SOCKET>(socket); }

// The socket library is started once for the test program's life.
bool Started()
{
    // The function-local static runs WSAStartup at most once, even across threads. Later calls
    // reuse its result, so a failed start stays failed.
    static const bool started = [] {
        WSADATA data{};
        return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}

} // namespace

Handle ListenOnLoopback(int& port)
{
    if (!Started())
        return kNone;
    const SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET)
        return kNone;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    int len = sizeof addr;
    if (::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(s, 16) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::closesocket(s);
        return kNone;
    }
    port = ntohs(addr.sin_port);
    return static_cast<Handle>(s);
}

bool Readable(Handle socket, int milliseconds, bool& failed)
{
    // POLLRDNORM reports both received data and a pending connection on a listener, which is what
    // Readable promises.
    WSAPOLLFD p{Native(socket), POLLRDNORM, 0};
    const int n = ::WSAPoll(&p, 1, milliseconds);
    failed = n < 0;
    return n > 0;
}

Handle Accept(Handle listener)
{
    const SOCKET s = ::accept(Native(listener), nullptr, nullptr);
    return s == INVALID_SOCKET ? kNone : static_cast<Handle>(s);
}

long Receive(Handle socket, char* buffer, std::size_t size)
{
    return ::recv(Native(socket), buffer, static_cast<int>(size), 0);
}

long Send(Handle socket, const char* bytes, std::size_t size)
{
    return ::send(Native(socket), bytes, static_cast<int>(size), 0);
}

void Close(Handle socket) { ::closesocket(Native(socket)); }

} // namespace vex::test::sockets
