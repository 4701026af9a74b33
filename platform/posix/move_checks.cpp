#include "move_checks.h"

#include "case_insensitive_path.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace vex::platform {

namespace {

// Immutable or append-only: such a file cannot be renamed, replaced or
// removed, and such a folder takes no new names and loses none, whoever
// asks. File systems without these marks have none.
bool Marked(const std::string& path, bool folder)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (folder ? O_DIRECTORY : O_NOFOLLOW));
    if (fd < 0)
        return false;
    int flags = 0;
    const bool marked = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
    ::close(fd);
    return marked;
}

// The folder takes new names and gives up `file` (one of its files to be
// removed or replaced; null when none is).
FileError FolderRefuses(const std::string& folder, const struct stat* file)
{
    struct stat st{};
    if (::stat(folder.c_str(), &st) != 0) {
        const int err = errno;
        return err == ENOENT || err == ENOTDIR ? FileErrorNumber(kErrPathNotFound) : FileErrorFromSystem(err, folder);
    }
    if (!S_ISDIR(st.st_mode))
        return FileErrorNumber(kErrPathNotFound);
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return FileErrorFromSystem(errno, folder);
    if (Marked(folder, true))
        return FileErrorNumber(kErrPermissionDenied);
    // In a sticky folder only the file's owner, the folder's owner or root
    // may remove or replace a file.
    const uid_t me = ::geteuid();
    if (file && (st.st_mode & S_ISVTX) && me != 0 && me != file->st_uid && me != st.st_uid)
        return FileErrorNumber(kErrPermissionDenied);
    return {};
}

// The target name is free for a file or holds one that may be replaced,
// and its folder takes the change.
FileError TargetRefuses(const std::string& target)
{
    struct stat st{};
    const bool exists = ::lstat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        return FileErrorFromSystem(errno, target);
    if (exists && S_ISDIR(st.st_mode))
        return FileErrorFromSystem(EISDIR, target);
    if (exists && S_ISREG(st.st_mode) && Marked(target, false))
        return FileErrorNumber(kErrPermissionDenied);
    return FolderRefuses(ParentFolder(target), exists ? &st : nullptr);
}

// The source exists as a regular file.
FileError SourceRefuses(const std::string& source, struct stat& st)
{
    if (::stat(source.c_str(), &st) != 0)
        return FileErrorFromSystem(errno, source);
    if (!S_ISREG(st.st_mode))
        return FileErrorNumber(kErrPathFileAccess);
    return {};
}

// The folder's file system has room for `bytes` more (root may use the
// blocks kept for it).
FileError NoRoom(const std::string& folder, off_t bytes)
{
    struct statvfs vfs{};
    if (::statvfs(folder.c_str(), &vfs) != 0)
        return {};
    const unsigned long long blocks = ::geteuid() == 0 ? vfs.f_bfree : vfs.f_bavail;
    if (blocks * vfs.f_frsize < static_cast<unsigned long long>(bytes))
        return FileErrorNumber(kErrDiskFull);
    return {};
}

} // namespace

FileError CheckMove(const std::string& source, const std::string& target)
{
    struct stat src{};
    if (FileError e = SourceRefuses(source, src))
        return e;
    if (Marked(source, false))
        return FileErrorNumber(kErrPermissionDenied);
    if (FileError e = FolderRefuses(ParentFolder(source), &src))
        return e;
    if (FileError e = TargetRefuses(target))
        return e;
    // Across file systems the move is a copy before it is a removal.
    struct stat to{};
    if (::stat(ParentFolder(target).c_str(), &to) == 0 && to.st_dev != src.st_dev)
        return NoRoom(ParentFolder(target), src.st_size);
    return {};
}

FileError CheckCopy(const std::string& source, const std::string& target)
{
    struct stat src{};
    if (FileError e = SourceRefuses(source, src))
        return e;
    if (::faccessat(AT_FDCWD, source.c_str(), R_OK, AT_EACCESS) != 0)
        return FileErrorFromSystem(errno, source);
    if (FileError e = TargetRefuses(target))
        return e;
    // The copy is whole beside the target before the old file goes.
    return NoRoom(ParentFolder(target), src.st_size);
}

bool FolderCanHoldName(const std::string& folder, std::string_view name)
{
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t nameMax = longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
    return !name.empty() && name.size() <= nameMax && folder.size() + 1 + name.size() < PATH_MAX;
}

} // namespace vex::platform
