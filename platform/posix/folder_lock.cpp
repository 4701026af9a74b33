#include "folder_lock.h"

#include "exclusive_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vex::platform {

FolderLock::FolderLock(const std::string& folder, const std::string&)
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
    const int lockError = posix::TryExclusiveLock(fd);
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
        ::close(static_cast<int>(handle_)); // closing the folder ends its lock
}

} // namespace vex::platform
