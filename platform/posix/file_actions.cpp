/*
 * Small POSIX file operations: existence tests, folder creation, deletion, permission changes and
 * flushes to disk. Each reports failure through FileError, a reason text, or by doing nothing.
 */
#include "file_actions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vex::platform {

bool FileExists(const std::string& path)
{
    struct stat st{};
    // Anything that is not a folder counts, devices and pipes included.
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool FolderExists(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

FileError CreateFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0777) == 0)
        return {};
    const int err = errno;
    // An existing folder counts as success; a file of that name does not.
    if (err == EEXIST && FolderExists(path))
        return {};
    return FileErrorFromSystem(err, path);
}

bool FolderMayBeWritten(const std::string& path)
{
    // Creating or removing entries needs both write and search rights.
    return FolderExists(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

FileError DeleteFile(const std::string& path)
{
    struct stat st{};
    // lstat, so a link to a folder is removed as a link while a real folder is refused.
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return FileErrorNumber(kErrPathFileAccess);
    if (::unlink(path.c_str()) == 0)
        return {};
    return FileErrorFromSystem(errno, path);
}

std::string WhyNotReadableFile(const std::string& path)
{
    if (FolderExists(path))
        return std::strerror(EISDIR);
    // O_NONBLOCK keeps the open from hanging on a pipe. If the file opens, the I/O error text is
    // given.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    return std::strerror(EIO);
}

std::optional<FileId> IdentifyFile(const std::string& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

bool IsHiddenOrSystemFile(const std::string&) { return false; }

void MakeWritable(const std::string& path)
{
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    if ((st.st_mode & S_IWUSR) == 0)
        (void)::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR);
}

void TakePermissionsOf(const std::string& file, const std::string& replaced)
{
    struct stat model{};
    struct stat st{};
    if (::lstat(replaced.c_str(), &model) != 0 || !S_ISREG(model.st_mode) || ::lstat(file.c_str(), &st) != 0 ||
        !S_ISREG(st.st_mode))
        return;
    // The file's set-id and sticky bits count in the comparison but are never copied, so any set
    // on the file are cleared.
    if ((st.st_mode & 07777) != (model.st_mode & 0777))
        (void)::chmod(file.c_str(), model.st_mode & 0777);
}

void MakeExecutable(const std::string& path)
{
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    const mode_t readable = st.st_mode & (S_IRUSR | S_IRGRP | S_IROTH);
    // Each read bit gains the matching execute bit: 0644 gives 0644 | 0111 = 0755.
    const mode_t wanted = (st.st_mode & 07777) | (readable >> 2);
    if (wanted != (st.st_mode & 07777))
        (void)::chmod(path.c_str(), wanted);
}

void SyncFolder(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

FileError SyncFileSystem(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FileErrorFromSystem(errno, path);
    // syncfs flushes the whole file system that holds path, so one call covers many files written
    // there.
    const int err = ::syncfs(fd) == 0 ? 0 : errno;
    ::close(fd);
    return FileErrorFromSystem(err, path);
}

} // namespace vex::platform
