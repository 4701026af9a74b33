#include "script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vex {

namespace {

// Why `path` cannot be opened for reading, asked of the system itself: a
// stream does not promise to leave the reason in errno. Non-blocking, so a
// named pipe without a writer does not hold the program.
std::string OpenFailure(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    return std::strerror(EIO);
}

} // namespace

std::string OpenScriptFile(const std::string& path, std::ifstream& in)
{
    // The file is opened once only: a pipe (bash's <(...)) cannot be opened
    // a second time without losing what its writer sent.
    in.open(path, std::ios::binary);
    if (!in)
        return OpenFailure(path);
    // A stream opens a folder without complaint and then reads nothing.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        in.close();
        return std::strerror(EISDIR);
    }
    return {};
}

} // namespace vex
