#include "file_copy.h"

#include "case_insensitive_path.h"
#include "copy_temp_name.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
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

// The permission bits the copy of a file with `sourceMode` gets at `target`.
mode_t CopyMode(mode_t sourceMode, const std::string& target, Permissions permissions)
{
    struct stat replaced{};
    if (permissions == Permissions::OfReplaced && ::lstat(target.c_str(), &replaced) == 0 &&
        S_ISREG(replaced.st_mode))
        return replaced.st_mode & 0777;
    return sourceMode & 0777;
}

// Writes the copy of `source` to the new file `temp`: contents, permission
// bits and modification time. With `flush` it is on disk when this returns;
// without, its writing to disk has started and a later flush of the file
// system completes it. On failure no file is left at `temp`.
FileError WriteCopy(const std::string& source, const std::string& temp, const std::string& target, bool flush,
                    Permissions permissions, std::uint64_t* bytes = nullptr)
{
    Fd in{::open(source.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0)
        return FileErrorFromSystem(errno, source);
    struct stat st{};
    if (::fstat(in.fd, &st) != 0)
        return FileErrorFromSystem(errno, source);
    if (!S_ISREG(st.st_mode))
        return FileErrorNumber(kErrPathFileAccess);

    (void)::unlink(temp.c_str());
    Fd out{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (out.fd < 0)
        return FileErrorFromSystem(errno, temp);

    int err = CopyContents(in.fd, out.fd);
    if (err == 0 && ::fchmod(out.fd, CopyMode(st.st_mode, target, permissions)) != 0)
        err = errno;
    const struct timespec times[2] = {{0, UTIME_NOW}, st.st_mtim};
    if (err == 0 && ::futimens(out.fd, times) != 0)
        err = errno;
    if (err == 0) {
        if (flush) {
            if (::fsync(out.fd) != 0)
                err = errno;
        } else {
            (void)::sync_file_range(out.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        }
    }
    if (err == 0) {
        const int fd = out.fd;
        out.fd = -1;
        if (::close(fd) != 0)
            err = errno;
    }
    if (err != 0) {
        (void)::unlink(temp.c_str());
        return FileErrorFromSystem(err, target);
    }
    if (bytes)
        *bytes = static_cast<std::uint64_t>(st.st_size);
    return {};
}

} // namespace

FileError CopyFileReplacing(const std::string& source, const std::string& target, Permissions permissions)
{
    const std::string temp = TemporaryCopyName(target);
    if (FileError e = WriteCopy(source, temp, target, true, permissions))
        return e;
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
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

CopyBatch::~CopyBatch()
{
    for (const Staged& s : staged_)
        (void)::unlink(s.temp.c_str());
}

FileError CopyBatch::Stage(const std::string& source, const std::string& target, const std::string& label,
                           Permissions permissions)
{
    // A folder in the target's place would only fail the rename at the
    // commit, long after this file; it fails here, where the caller can
    // still report it as this file's error.
    struct stat st{};
    if (::lstat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return FileErrorFromSystem(EISDIR, target);
    Staged s{TemporaryCopyName(target), target, label};
    std::uint64_t size = 0;
    if (FileError e = WriteCopy(source, s.temp, target, false, permissions, &size))
        return e;
    foldedTargets_.insert(FoldedName(target));
    staged_.push_back(std::move(s));
    bytes_ += size;
    return {};
}

CopyBatch::Failure CopyBatch::Commit()
{
    std::vector<Staged> staged;
    staged.swap(staged_);
    foldedTargets_.clear();
    bytes_ = 0;
    Failure failure;

    // One flush per file system that holds staged copies. A copy that has
    // gone meanwhile fails at its rename below, after the ones before it.
    std::set<dev_t> flushed;
    for (const Staged& s : staged) {
        struct stat st{};
        if (::stat(s.temp.c_str(), &st) != 0 || !flushed.insert(st.st_dev).second)
            continue;
        const int fd = ::open(s.temp.c_str(), O_RDONLY | O_CLOEXEC);
        const int err = fd < 0 ? errno : (::syncfs(fd) == 0 ? 0 : errno);
        if (fd >= 0)
            ::close(fd);
        if (err != 0) {
            failure = {FileErrorFromSystem(err, s.target), s.label};
            break;
        }
    }

    std::size_t done = 0;
    if (!failure.error) {
        for (; done < staged.size(); ++done) {
            if (::rename(staged[done].temp.c_str(), staged[done].target.c_str()) != 0) {
                failure = {FileErrorFromSystem(errno, staged[done].target), staged[done].label};
                break;
            }
        }
    }
    for (std::size_t k = done; k < staged.size(); ++k)
        (void)::unlink(staged[k].temp.c_str());
    return failure;
}

} // namespace vex::platform
