/*
 * Tells whether any other process has a regular file open or runs it as its program, by walking
 * /proc. Each numeric process folder is searched through its exe link and its fd entries. A match
 * means the same device and inode as the target. Processes whose folders cannot be read count as
 * not holding the file, and without /proc the answer is false.
 */
#include "open_file_check.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace vex::platform {

namespace {

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool AllDigits(const char* s)
{
    if (!*s)
        return false;
    for (; *s; ++s)
        if (*s < '0' || *s > '9')
            return false;
    return true;
}

// Looks through the descriptors of one process (its folder under /proc).
bool ProcessHolds(int procDir, const char* pid, const struct stat& target)
{
    const int pidDir = ::openat(procDir, pid, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pidDir < 0)
        return false;
    bool held = false;
    struct stat st{};
    // A flags value of zero makes fstatat follow the link to the file it names.
    if (::fstatat(pidDir, "exe", &st, 0) == 0 && SameFile(st, target))
        held = true;
    if (!held) {
        const int fdDir = ::openat(pidDir, "fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fdDir >= 0) {
            if (DIR* fds = ::fdopendir(fdDir)) {
                while (const dirent* e = ::readdir(fds)) {
                    // Skips . and ..; descriptor entries are numbers.
                    if (e->d_name[0] == '.')
                        continue;
                    if (::fstatat(fdDir, e->d_name, &st, 0) == 0 && SameFile(st, target)) {
                        held = true;
                        break;
                    }
                }
                ::closedir(fds); // closes fdDir too
            } else {
                ::close(fdDir);
            }
        }
    }
    ::close(pidDir);
    return held;
}

} // namespace

bool IsOpenByOtherProcess(const std::string& path)
{
    struct stat target{};
    if (::stat(path.c_str(), &target) != 0 || !S_ISREG(target.st_mode))
        return false;
    const int procDir = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (procDir < 0)
        return false;
    DIR* proc = ::fdopendir(procDir);
    if (!proc) {
        ::close(procDir);
        return false;
    }
    const std::string self = std::to_string(::getpid());
    bool held = false;
    while (const dirent* e = ::readdir(proc)) {
        // Only numeric names are processes, and this process is skipped because it may hold the
        // file itself.
        if (!AllDigits(e->d_name) || self == e->d_name)
            continue;
        if (ProcessHolds(procDir, e->d_name, target)) {
            held = true;
            break;
        }
    }
    ::closedir(proc);
    return held;
}

} // namespace vex::platform
