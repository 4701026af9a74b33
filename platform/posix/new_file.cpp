/*
 * Writes a new file that either ends up complete or is removed. Create opens it exclusively, Write
 * appends to it, and Finish closes it; a file still open when the object is destroyed is deleted.
 */
#include "new_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vex::platform {

namespace {
int Fd(std::intptr_t handle) { return static_cast<int>(handle); }
} // namespace

NewFile::~NewFile()
{
    if (handle_ >= 0) {
        ::close(Fd(handle_));
        (void)::unlink(path_.c_str());
    }
}

FileError NewFile::Create(const std::string& path, std::optional<unsigned> unixPermissions)
{
    if (handle_ >= 0)
        return FileErrorNumber(kErrPathFileAccess);
    // The system applies the creation mask (and a folder's default access
    // list) to the mode given here.
    const mode_t mode = unixPermissions ? static_cast<mode_t>((*unixPermissions & 0777) | S_IRUSR) : 0666;
    // O_EXCL fails on any existing name and O_NOFOLLOW fails on a link. Permissions keep their low
    // nine bits plus owner read, so 0200 becomes 0600.
    handle_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (handle_ < 0)
        return FileErrorFromSystem(errno, path);
    path_ = path;
    return {};
}

FileError NewFile::Write(const void* data, std::size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(Fd(handle_), p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileErrorFromSystem(errno, path_);
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return {};
}

FileError NewFile::Finish()
{
    if (handle_ < 0)
        return FileErrorNumber(kErrPathFileAccess);
    (void)::sync_file_range(Fd(handle_), 0, 0, SYNC_FILE_RANGE_WRITE);
    // The sync_file_range call above only starts writeback without waiting; a failed close still
    // removes the file.
    const int err = ::close(Fd(handle_)) == 0 ? 0 : errno;
    // Reset before any return so the destructor neither closes the descriptor again nor deletes a
    // finished file.
    handle_ = -1;
    if (err != 0) {
        (void)::unlink(path_.c_str());
        return FileErrorFromSystem(err, path_);
    }
    return {};
}

} // namespace vex::platform
