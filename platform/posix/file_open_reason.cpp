/*
 * Gives a readable reason why a path could not be read, and tells whether a path names a folder.
 */
#include "file_open_reason.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vex::platform {

std::string OpenForReadingFailure(const std::string& path)
{
    // O_NONBLOCK keeps this probe from hanging on a pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    return std::strerror(EIO);
}

bool IsFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace vex::platform
