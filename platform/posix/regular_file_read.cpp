#include "regular_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace vex::platform {
namespace {

using Outcome = RegularFileRead::Outcome;

Outcome FromOpenError(int err)
{
    return err == ENOENT || err == ENOTDIR ? Outcome::Missing : Outcome::Refused;
}

bool FitsAsRegular(const struct stat& st, std::size_t maxBytes)
{
    return S_ISREG(st.st_mode) && st.st_size >= 0 && static_cast<unsigned long long>(st.st_size) <= maxBytes;
}

} // namespace

RegularFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes)
{
    // Looked at before opening, so that no device is even opened (opening
    // some has effects of its own), and again on the open descriptor, in case
    // the name was replaced in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {FromOpenError(errno), {}};
    if (!FitsAsRegular(st, maxBytes))
        return {Outcome::Refused, {}};

    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {FromOpenError(errno), {}};
    RegularFileRead result{Outcome::Refused, {}};
    if (::fstat(fd, &st) == 0 && FitsAsRegular(st, maxBytes)) {
        // The size may change while we read: read up to one byte past the
        // bound so that a file grown beyond it is noticed.
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char chunk[65536];
        bool failed = false;
        while (bytes.size() <= maxBytes) {
            const std::size_t want = std::min(sizeof chunk, maxBytes + 1 - bytes.size());
            const ssize_t n = ::read(fd, chunk, want);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                failed = true;
                break;
            }
            if (n == 0)
                break;
            bytes.append(chunk, static_cast<std::size_t>(n));
        }
        if (!failed && bytes.size() <= maxBytes)
            result = {Outcome::Read, std::move(bytes)};
    }
    ::close(fd);
    return result;
}

} // namespace vex::platform
