#pragma once
// Runs the real vexFLIGHTBOOK binary with its own environment and captures
// what it prints.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../support/environment.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>


namespace vex::test {

inline const std::string kLauncher = VEX_BIN_DIR "/vexFLIGHTBOOK";

class LauncherProcess {
public:
    // Starts the launcher (`program`) with `arguments`; `env` adds to (or, with an empty
    // value, removes from) the test's own environment.
    LauncherProcess(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& env,
                    std::string program = kLauncher)
    {
        // An empty value removes the variable.
        std::map<std::string, std::optional<std::string>> changes;
        for (const auto& [name, value] : env)
            changes[name] = value.empty() ? std::nullopt : std::optional<std::string>(value);
        std::vector<std::string> envText = EnvironmentWith(changes);
        std::vector<char*> envp, argv;
        for (auto& e : envText)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> args = arguments;
        argv.push_back(program.data());
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0)
            return;
        started_ = std::chrono::steady_clock::now();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(out[1]);
        out_ = out[0];
    }
    ~LauncherProcess()
    {
        if (pid_ > 0 && !finished_) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0)
            close(out_);
    }

    pid_t pid() const { return pid_; }

    // Waits for the launcher to end and collects what it printed. The
    // program it started may keep the output open, so the end of the
    // process, not of the output, ends the wait. False when it has not
    // ended after a minute: a hang, not a slow machine.
    bool Wait()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int status = 0;
        for (;;) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            pollfd p{out_, POLLIN, 0};
            if (out_ >= 0 && poll(&p, 1, 5) > 0)
                Read();
            else if (out_ < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (waitpid(pid_, &status, WNOHANG) == pid_)
                break;
        }
        elapsed_ = std::chrono::steady_clock::now() - started_;
        finished_ = true;
        if (out_ >= 0) {
            fcntl(out_, F_SETFL, O_NONBLOCK);
            while (Read()) {
            }
        }
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }
    void Kill()
    {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        finished_ = true;
    }

    const std::string& output() const { return output_; }
    int status() const { return status_; }
    std::chrono::steady_clock::duration elapsed() const { return elapsed_; }

private:
    bool Read()
    {
        char buf[4096];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n > 0)
            output_.append(buf, static_cast<size_t>(n));
        if (n == 0) {
            close(out_);
            out_ = -1;
        }
        return n > 0;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    bool finished_ = false;
    int status_ = -1;
    std::string output_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::duration elapsed_{};
};

// Whether some process holds an flock on `path` (read from /proc/locks,
// without touching the lock).
inline bool IsFileLocked(const std::string& path)
{
    struct stat info{};
    if (stat(path.c_str(), &info) != 0)
        return false;
    std::ifstream locks("/proc/locks");
    std::string line;
    const std::string inode = ":" + std::to_string(info.st_ino) + " ";
    while (std::getline(locks, line)) {
        if (line.find("FLOCK") != std::string::npos && (line + " ").find(inode) != std::string::npos)
            return true;
    }
    return false;
}

// Whether `condition` became true within `limit`; the limit only ends a
// wait that would otherwise never end.
inline bool WaitUntil(const auto& condition, std::chrono::milliseconds limit = std::chrono::seconds(60))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace vex::test
