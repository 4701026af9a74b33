#include "single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace vex::platform {

namespace {

std::string LockPath(const std::string& programName)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat folder{};
    // A runtime folder that is named but missing would leave no lock at all,
    // and two copies would run: the temporary folder takes its place.
    if (runtime && runtime[0] == '/' && stat(runtime, &folder) == 0 && S_ISDIR(folder.st_mode))
        return std::string(runtime) + "/" + programName + ".lock";
    // The temporary folder is shared by all users: the user id keeps each
    // user's lock apart.
    const char* tmp = std::getenv("TMPDIR");
    const std::string dir = (tmp && tmp[0] == '/') ? tmp : "/tmp";
    return dir + "/" + programName + "-" + std::to_string(getuid()) + ".lock";
}

} // namespace

SingleInstance::SingleInstance(const std::string& programName)
    : path_(LockPath(programName))
{
    // O_NOFOLLOW: a symbolic link planted under the lock's name is not
    // followed. The file itself is never removed: removing it would let two
    // copies lock two different files.
    do {
        handle_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (handle_ < 0 && errno == EINTR);
    if (handle_ < 0)
        return;
    const int fd = static_cast<int>(handle_);
    struct stat info{};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != getuid()) {
        close(fd);
        handle_ = -1;
        return;
    }
    int rc;
    do {
        rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0)
        state_ = State::Acquired;
    else if (errno == EWOULDBLOCK)
        state_ = State::HeldByOther;
    if (state_ != State::Acquired) {
        close(fd);
        handle_ = -1;
    }
}

SingleInstance::~SingleInstance()
{
    if (handle_ >= 0)
        close(static_cast<int>(handle_));
}

} // namespace vex::platform
