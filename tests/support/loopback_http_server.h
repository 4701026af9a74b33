#pragma once
// A small HTTP/1.0 server on 127.0.0.1 with a port of the system's choice,
// for tests that fetch over a real socket. Each request's target (path and
// query) is looked up in a table of canned replies; an unknown target gets
// 404. Connections are served one after the other on the server's thread.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vex::test {

struct HttpReply {
    int status = 200;
    std::string body;
    std::string extraHeaders; // each line ending in "\r\n"
    // Sends the headers and the body, then keeps the connection open
    // without ever finishing the reply, until the client closes it.
    bool neverEnds = false;
};

class LoopbackHttpServer {
public:
    LoopbackHttpServer()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0)
            throw std::runtime_error("socket");
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("bind/listen");
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer()
    {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "127.0.0.1:PORT"
    std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string Url(const std::string& target) const { return "http://" + Host() + target; }

    void Set(const std::string& target, HttpReply reply) { SetEach(target, {std::move(reply)}); }
    // The n-th request of `target` gets the n-th reply; the last one is
    // repeated after that.
    void SetEach(const std::string& target, std::vector<HttpReply> replies)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        replies_[target] = std::move(replies);
    }
    // The targets requested so far, in order.
    std::vector<std::string> Requests() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    bool WaitReadable(int fd) const
    {
        pollfd p{fd, POLLIN, 0};
        while (!stop_) {
            const int n = ::poll(&p, 1, 20);
            if (n > 0)
                return true;
            if (n < 0)
                return false;
        }
        return false;
    }

    void Serve()
    {
        while (WaitReadable(listener_)) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0)
                continue;
            Answer(fd);
            ::close(fd);
        }
    }

    static void SendAll(int fd, const std::string& bytes)
    {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<std::size_t>(n);
        }
    }

    void Answer(int fd)
    {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(fd)) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        const auto first = request.find(' ');
        const auto second = request.find(' ', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            return;
        const std::string target = request.substr(first + 1, second - first - 1);
        HttpReply reply;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(target);
            const auto found = replies_.find(target);
            if (found != replies_.end() && !found->second.empty()) {
                const std::size_t n = served_[target]++;
                reply = found->second[std::min(n, found->second.size() - 1)];
            } else {
                reply = {404, "not here", "", false};
            }
        }
        std::string head = "HTTP/1.0 " + std::to_string(reply.status) + " Canned\r\n" + reply.extraHeaders;
        if (!reply.neverEnds)
            head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        SendAll(fd, head + reply.body);
        // Hold the reply open until the client gives up and closes.
        if (reply.neverEnds)
            while (WaitReadable(fd) && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
            }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<HttpReply>> replies_;
    std::map<std::string, std::size_t> served_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

} // namespace vex::test
