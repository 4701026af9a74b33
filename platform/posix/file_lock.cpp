#include "file_lock.h"

#include "case_insensitive_path.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace vex::platform {

namespace {

// Why the lock file `name` could not be opened (`code`), in words.
FileError OpenFailure(int code, const std::string& name)
{
    const FileError error = FileErrorFromSystem(code, name);
    const std::string folder = ParentFolder(name);
    switch (code) {
    case ELOOP: return WithCause(error, "a link stands in place of its lock file " + name);
    case EISDIR: return WithCause(error, "a folder stands in place of its lock file " + name);
    case ENOENT:
    case ENOTDIR: return WithCause(error, "the folder " + folder + " does not exist");
    case EACCES:
    case EPERM:
    case EROFS: {
        // A lock file that is there but may not be read, or a folder in
        // which none may be made.
        struct stat st {};
        if (::lstat(name.c_str(), &st) == 0)
            return WithCause(error, "its lock file " + name + " may not be opened");
        return WithCause(error, "the folder " + folder + " is read-only");
    }
    default: return error;
    }
}

} // namespace

FileError FileWriteLock::Acquire(std::chrono::milliseconds wait, const std::atomic<bool>* cancel)
{
    if (handle_ >= 0)
        return {};
    const std::string name = LockFileOf(file_);
    // Never through a link, and without blocking on a pipe planted there.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return OpenFailure(errno, name);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return WithCause(FileErrorNumber(kErrPathFileAccess),
                         "something other than a file stands in place of its lock file " + name);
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
        if (now >= deadline || (cancel && *cancel)) {
            ::close(fd);
            return Busy();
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
