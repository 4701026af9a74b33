#pragma once
// Runs a piece of a test in a child process on which permission bits bind.
// Tests often run as root, and root passes every permission check; the
// child then takes the identity of the user nobody. Run as any other user,
// the child keeps the test's identity.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace vex::test {

inline constexpr uid_t kNobody = 65534;

// What `work` returned in the child, or nothing when no child without
// root's powers could be made (the caller then skips what needs one). A
// child that ends any other way than by returning gives a text that says so.
inline std::optional<std::string> RunUnprivileged(const std::function<std::string()>& work)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        ::close(pipeFds[0]);
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 || ::geteuid() == 0))
            ::_exit(3);
        const std::string result = work();
        for (std::size_t done = 0; done < result.size();) {
            const ssize_t n = ::write(pipeFds[1], result.data() + done, result.size() - done);
            if (n <= 0)
                ::_exit(4);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string result;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        result.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
        return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "(the unprivileged child failed: status " + std::to_string(status) + ")";
    return result;
}

} // namespace vex::test
