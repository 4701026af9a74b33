#include "file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace vex::platform {

namespace {

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Hidden, so that folder listings never show a copy in progress; fixed per
// target, so that a copy cut off by a crash is simply redone next time.
std::string TemporaryNameFor(const std::string& target)
{
    const auto slash = target.find_last_of('/');
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.size() > 200)
        base.resize(200);
    return FolderOf(target) + "/.vexcopy-" + base;
}

// Copies every byte; in the kernel where it can, else through a buffer.
int CopyContents(int in, int out)
{
    bool kernel = true;
    std::vector<char> buffer;
    for (;;) {
        if (kernel) {
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return 0;
            if (errno == EINTR)
                continue;
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
                return errno;
            kernel = false;
            buffer.resize(1 << 20);
        }
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n == 0)
            return 0;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            done += w;
        }
    }
}

} // namespace

FileError CopyFileReplacing(const std::string& source, const std::string& target)
{
    Fd in{::open(source.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0)
        return FileErrorFromSystem(errno, source);
    struct stat st{};
    if (::fstat(in.fd, &st) != 0)
        return FileErrorFromSystem(errno, source);
    if (!S_ISREG(st.st_mode))
        return FileErrorNumber(kErrPathFileAccess);

    const std::string temp = TemporaryNameFor(target);
    (void)::unlink(temp.c_str());
    Fd out{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (out.fd < 0)
        return FileErrorFromSystem(errno, temp);

    int err = CopyContents(in.fd, out.fd);
    if (err == 0 && ::fchmod(out.fd, st.st_mode & 0777) != 0)
        err = errno;
    const struct timespec times[2] = {{0, UTIME_NOW}, st.st_mtim};
    if (err == 0 && ::futimens(out.fd, times) != 0)
        err = errno;
    if (err == 0 && ::fsync(out.fd) != 0)
        err = errno;
    if (err == 0) {
        const int fd = out.fd;
        out.fd = -1;
        if (::close(fd) != 0)
            err = errno;
    }
    if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0) {
        (void)::unlink(temp.c_str());
        return FileErrorFromSystem(err, target);
    }
    return {};
}

FileError MoveFileReplacing(const std::string& source, const std::string& target)
{
    if (::rename(source.c_str(), target.c_str()) == 0)
        return {};
    const int err = errno;
    if (err != EXDEV)
        return FileErrorFromSystem(err, err == ENOENT && ::access(source.c_str(), F_OK) != 0 ? source : target);
    if (FileError e = CopyFileReplacing(source, target))
        return e;
    if (::unlink(source.c_str()) != 0)
        return FileErrorFromSystem(errno, source);
    return {};
}

} // namespace vex::platform
