#pragma once
// A small HTTP/1.0 server on 127.0.0.1 with a port of the system's choice,
// for tests that fetch over a real socket. Each request's target (path and
// query) is looked up in a table of canned replies; an unknown target gets
// 404. Connections are served one after the other on the server's thread.
#include "loopback_socket.h"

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
        listener_ = sockets::ListenOnLoopback(port_);
        if (listener_ == sockets::kNone)
            throw std::runtime_error("socket/bind/listen");
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer()
    {
        stop_ = true;
        thread_.join();
        sockets::Close(listener_);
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
    bool WaitReadable(sockets::Handle socket) const
    {
        while (!stop_) {
            bool failed = false;
            if (sockets::Readable(socket, 20, failed))
                return true;
            if (failed)
                return false;
        }
        return false;
    }

    void Serve()
    {
        while (WaitReadable(listener_)) {
            const sockets::Handle connection = sockets::Accept(listener_);
            if (connection == sockets::kNone)
                continue;
            Answer(connection);
            sockets::Close(connection);
        }
    }

    static void SendAll(sockets::Handle fd, const std::string& bytes)
    {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const long n = sockets::Send(fd, bytes.data() + sent, bytes.size() - sent);
            if (n <= 0)
                return;
            sent += static_cast<std::size_t>(n);
        }
    }

    void Answer(sockets::Handle fd)
    {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(fd)) {
            const long n = sockets::Receive(fd, buffer, sizeof buffer);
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
            while (WaitReadable(fd) && sockets::Receive(fd, buffer, sizeof buffer) > 0) {
            }
    }

    sockets::Handle listener_ = sockets::kNone;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<HttpReply>> replies_;
    std::map<std::string, std::size_t> served_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

} // namespace vex::test
