#include "folder_lock.h"

#include "case_insensitive_path.h"
#include "exclusive_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vex::platform {

namespace {

// Whether the file system refuses a lock on a folder as such (a network
// file system locks through the server, and only files opened for
// writing), rather than the lock or the folder being unusable.
bool FolderCannotBeLocked(int error)
{
    return error == EBADF || error == EINVAL || error == ENOLCK || error == EOPNOTSUPP;
}

} // namespace

FolderLock::FolderLock(const std::string& folder, const std::string& lockName)
{
    // Read-only is enough to lock, so a suite the user may only read is no
    // obstacle; close-on-exec keeps the lock from the programs started.
    int fd;
    do {
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error_ = errno == ENOENT ? FileErrorNumber(kErrPathNotFound) : FileErrorFromSystem(errno, folder);
        return;
    }
    int lockError = posix::TryExclusiveLock(fd);
    if (FolderCannotBeLocked(lockError)) {
        // Every holder on such a file system comes here: they meet on a
        // lock file in the folder instead, opened for writing, never
        // through a link planted under its name.
        ::close(fd);
        const std::string name = JoinPath(folder, "." + lockName + ".lock");
        do {
            fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        struct stat st{};
        if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            error_ = FileErrorFromSystem(fd < 0 ? (errno == ELOOP ? EACCES : errno) : EACCES, name);
            if (fd >= 0)
                ::close(fd);
            return;
        }
        lockError = posix::TryExclusiveLock(fd);
    }
    if (lockError == 0) {
        handle_ = fd;
        state_ = State::Acquired;
        return;
    }
    if (lockError == EWOULDBLOCK)
        state_ = State::HeldByOther;
    else
        error_ = FileErrorFromSystem(lockError, folder);
    ::close(fd);
}

FolderLock::~FolderLock()
{
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_)); // closing the folder (or lock file) ends its lock
}

} // namespace vex::platform
