#pragma once
// One try for an exclusive advisory lock on an open file or folder, shared
// by the POSIX locks that never wait (the single-instance lock, the folder
// lock).
#include <sys/file.h>

#include <cerrno>

namespace vex::platform::posix {

// 0 when `fd` is now locked; EWOULDBLOCK when another open file holds the
// lock; else the system's error.
inline int TryExclusiveLock(int fd)
{
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

} // namespace vex::platform::posix
