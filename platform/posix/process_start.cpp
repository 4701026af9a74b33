#include "process_start.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace vex::platform {

namespace {

// The system's English text for an error number, independent of the locale
// the program runs in.
std::string ErrorText(int error)
{
    if (const char* text = strerrordesc_np(error))
        return text;
    return "Unknown error " + std::to_string(error);
}

void WriteAll(int fd, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        p += n;
        size -= static_cast<size_t>(n);
    }
}

} // namespace

StartResult StartDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    // Everything the children need is prepared before fork: after it only
    // async-signal-safe calls are made.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through this pipe; a successful
    // exec closes it (close-on-exec), which the parent reads as success.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return {false, ErrorText(errno)};

    const pid_t middle = fork();
    if (middle < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return {false, ErrorText(error)};
    }
    if (middle == 0) {
        // Double fork: the program is a grandchild whose parent ends at once,
        // so nobody has to wait for it and it leaves no zombie behind.
        close(report[0]);
        setsid();
        const pid_t program_pid = fork();
        if (program_pid < 0) {
            const int error = errno;
            WriteAll(report[1], &error, sizeof error);
            _exit(127);
        }
        if (program_pid == 0) {
            execve(argv[0], argv.data(), environ);
            const int error = errno;
            WriteAll(report[1], &error, sizeof error);
            _exit(127);
        }
        _exit(0);
    }

    close(report[1]);
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }

    int error = 0;
    size_t got = 0;
    char* into = reinterpret_cast<char*>(&error);
    for (;;) {
        const ssize_t n = read(report[0], into + got, sizeof error - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
        if (got == sizeof error)
            break;
    }
    close(report[0]);
    if (got == sizeof error)
        return {false, ErrorText(error)};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {false, ErrorText(ECHILD)};
    return {true, {}};
}

} // namespace vex::platform
