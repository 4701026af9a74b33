/*
 * Implements the loopback socket calls over POSIX sockets and poll, with Handle holding the file
 * descriptor. ListenOnLoopback binds port 0, and the other calls work on the handle it returns.
 */
#include "../loopback_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vex::test::sockets {

namespace {
int Fd(Handle socket) { return static_cast<int>(socket); }
} // namespace

Handle ListenOnLoopback(int& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return kNone;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return kNone;
    }
    // getsockname reports the port the system chose for port 0, in network byte order; ntohs gives
    // the plain number that Host() prints.
    port = ntohs(addr.sin_port);
    return fd;
}

bool Readable(Handle socket, int milliseconds, bool& failed)
{
    pollfd p{Fd(socket), POLLIN, 0};
    const int n = ::poll(&p, 1, milliseconds);
    // A timeout makes poll return 0, which gives false without setting failed. Only a poll error,
    // a negative result, sets failed, and that ends the server's wait loop.
    failed = n < 0;
    return n > 0;
}

Handle Accept(Handle listener)
{
    const int fd = ::accept(Fd(listener), nullptr, nullptr);
    return fd < 0 ? kNone : fd;
}

long Receive(Handle socket, char* buffer, std::size_t size) { return ::recv(Fd(socket), buffer, size, 0); }

// MSG_NOSIGNAL: a client that has gone does not end the test with SIGPIPE.
long Send(Handle socket, const char* bytes, std::size_t size) { return ::send(Fd(socket), bytes, size, MSG_NOSIGNAL); }

void Close(Handle socket) { ::close(Fd(socket)); }

} // namespace vex::test::sockets
