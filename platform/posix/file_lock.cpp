#include "file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace vex::platform {

FileError FileWriteLock::Acquire(std::chrono::milliseconds wait)
{
    if (handle_ >= 0)
        return {};
    const std::string name = LockFileOf(file_);
    // Never through a link, and without blocking on a pipe planted there.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return FileErrorFromSystem(errno, name);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileErrorNumber(kErrPathFileAccess);
    }
    // Tries without blocking and sleeps in between, so the wait has a bound
    // that no holder can stretch; the sleeps grow from 1 to 16 ms.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            handle_ = fd;
            return {};
        }
        const int error = errno;
        if (error != EWOULDBLOCK && error != EINTR) {
            ::close(fd);
            return FileErrorFromSystem(error, name);
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            ::close(fd);
            return FileErrorNumber(kErrPermissionDenied);
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(16));
    }
}

void FileWriteLock::Release()
{
    if (handle_ < 0)
        return;
    ::close(static_cast<int>(handle_)); // closing the last descriptor of the open file ends its lock
    handle_ = -1;
}

} // namespace vex::platform
