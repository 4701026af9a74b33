#pragma once
// Runs a real program as a child process: its arguments, changes to the
// test's own environment, text on its standard input and a working folder;
// collects its exit status and what it wrote to standard output and
// standard error. A program that does not end within the (generous) limit
// is killed, so a hang fails the test instead of holding it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "environment.h"

#include <cerrno>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>


namespace vex::test {

struct ProgramRun {
    std::string program;
    std::vector<std::string> arguments;
    // A value sets the variable, std::nullopt removes it.
    std::map<std::string, std::optional<std::string>> env;
    std::string input;
    std::string workingFolder; // empty: the test's own
};

struct ProgramResult {
    bool ended = false; // false: killed at the limit
    int status = -1;    // the exit status, or 128 + the signal
    std::string out;
    std::string err;
};

inline ProgramResult RunProgram(const ProgramRun& run, std::chrono::seconds limit = std::chrono::seconds(120))
{
    // A child that ends before reading all its input must not end the test.
    ::signal(SIGPIPE, SIG_IGN);

    std::vector<std::string> envText = EnvironmentWith(run.env);
    std::vector<std::string> argText = run.arguments;
    argText.insert(argText.begin(), run.program);
    std::vector<char*> envp, argv;
    for (auto& e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    for (auto& a : argText)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    ProgramResult result;
    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        return result;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        if (!run.workingFolder.empty() && ::chdir(run.workingFolder.c_str()) != 0)
            ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    int toChild = in[1];
    if (run.input.empty()) {
        ::close(toChild);
        toChild = -1;
    } else {
        ::fcntl(toChild, F_SETFL, O_NONBLOCK);
    }
    int fromChild[2] = {out[0], err[0]};
    std::string* into[2] = {&result.out, &result.err};
    std::size_t written = 0;
    int status = 0;
    bool exited = false;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Reads until the child has ended and its pipes are drained; a program
    // it started may keep them open, so its own end stops the wait.
    while (!exited) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        pollfd p[3] = {{fromChild[0], POLLIN, 0}, {fromChild[1], POLLIN, 0}, {toChild, POLLOUT, 0}};
        ::poll(p, 3, 20);
        for (int i = 0; i < 2; ++i) {
            if (fromChild[i] < 0 || !(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            const ssize_t n = ::read(fromChild[i], buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fromChild[i]);
                fromChild[i] = -1;
            }
        }
        if (toChild >= 0 && (p[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = ::write(toChild, run.input.data() + written, run.input.size() - written);
            if (n > 0)
                written += static_cast<std::size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == run.input.size()) {
                ::close(toChild);
                toChild = -1;
            }
        }
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            result.ended = true;
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (fromChild[i] < 0)
            continue;
        ::fcntl(fromChild[i], F_SETFL, O_NONBLOCK);
        char buffer[4096];
        for (ssize_t n; (n = ::read(fromChild[i], buffer, sizeof buffer)) > 0;)
            into[i]->append(buffer, static_cast<std::size_t>(n));
        ::close(fromChild[i]);
    }
    if (toChild >= 0)
        ::close(toChild);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

} // namespace vex::test
