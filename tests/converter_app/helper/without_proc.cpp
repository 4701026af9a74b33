// Runs a program as on a system without /proc (a chroot, a small sandbox):
// in a mount namespace of its own (and a user namespace where this user
// needs one to make it), an empty file system lies over /proc.
//
//   vex_without_proc [--by-descriptor] PROGRAM [ARGUMENT...]
//
// --by-descriptor starts PROGRAM from an open descriptor instead of by its
// name: the name the program then gets cannot be followed without /proc.
// Ends with status 125 when this system allows no such namespace.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

extern char** environ;

namespace {

bool WriteFile(const char* name, const std::string& text)
{
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written;
}

bool EnterNamespaces()
{
    if (::unshare(CLONE_NEWNS) == 0)
        return true;
    const std::string uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteFile("/proc/self/setgroups", "deny") &&
           WriteFile("/proc/self/uid_map", "0 " + uid + " 1") && WriteFile("/proc/self/gid_map", "0 " + gid + " 1");
}

} // namespace

int main(int argc, char** argv)
{
    const bool byDescriptor = argc > 1 && std::strcmp(argv[1], "--by-descriptor") == 0;
    const int first = byDescriptor ? 2 : 1;
    if (argc <= first) {
        std::fputs("usage: vex_without_proc [--by-descriptor] PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    if (!EnterNamespaces() || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0) {
        std::perror("vex_without_proc: no mount namespace of its own");
        return 125;
    }
    // The sanitizers' runtime reads its options from /proc/self/environ
    // alone: that one file is given, so a sanitized build reads them too
    // (its leak check, which would need the rest of /proc, is then off).
    std::string environment;
    for (char** e = environ; *e; ++e)
        environment.append(*e).push_back('\0');
    if (::mkdir("/proc/self", 0755) != 0 || !WriteFile("/proc/self/environ", environment)) {
        std::perror("vex_without_proc: /proc/self/environ");
        return 125;
    }
    if (byDescriptor) {
        const int fd = ::open(argv[first], O_RDONLY | O_CLOEXEC);
        if (fd >= 0)
            ::fexecve(fd, argv + first, environ);
    } else {
        ::execv(argv[first], argv + first);
    }
    std::perror("vex_without_proc: cannot start the program");
    return 127;
}
