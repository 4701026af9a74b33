#include "atomic_file.h"

#include "file_actions.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex::platform {
namespace {

bool WriteAll(int fd, const std::string& bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The temporary files of a write to `target` are named by this prefix and
// the six characters mkstemp adds.
std::string TemporaryPrefix(const std::filesystem::path& target) { return "." + target.filename().string() + "."; }

void RemoveLeftovers(const std::filesystem::path& folder, const std::string& prefix)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            it->is_regular_file(ec) && !it->is_symlink(ec))
            ::unlink(it->path().c_str());
    }
}

mode_t DefaultMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a write to `path` lands in: `path` itself, or the file its chain
// of symbolic links finally names (which need not exist). Nothing when a
// link cannot be read or the chain does not end.
std::optional<std::filesystem::path> FinalName(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    fs::path current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::error_code ec;
        const fs::path next = fs::read_symlink(current, ec);
        if (ec)
            return std::nullopt;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return std::nullopt;
}

// Where the replacement goes. A link is written through only when the file
// it names lies in the link's own folder: a settings name must not become a
// way to overwrite files elsewhere (another user's, or a system file when
// run with more rights).
std::optional<std::filesystem::path> WriteTarget(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    const auto named = FinalName(path);
    if (!named)
        return std::nullopt;
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(*named, ec);
    if (ec)
        return std::nullopt;
    const fs::path folder = fs::weakly_canonical(path.has_parent_path() ? path.parent_path() : fs::path("."), ec);
    if (ec || target.parent_path() != folder)
        return std::nullopt;
    return target;
}

// Whether this user may write the file itself, as a program writing into it
// would have to: rights on its folder, which the rename needs, are not
// enough. A file nobody may write counts as read-only even for the
// superuser, as a read-only file does on the suite's home platform.
bool MayWriteFile(const std::filesystem::path& file, const struct stat& st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string FolderOf(const std::filesystem::path& target)
{
    return target.parent_path().empty() ? "." : target.parent_path().string();
}

// A fresh temporary file beside `target`, opened for writing.
struct Temporary {
    std::vector<char> name;
    int fd = -1;
};

FileError CreateTemporary(const std::filesystem::path& target, Temporary& temp)
{
    const std::string pattern = (target.parent_path() / (TemporaryPrefix(target) + "XXXXXX")).string();
    temp.name.assign(pattern.begin(), pattern.end());
    temp.name.push_back('\0');
    temp.fd = ::mkstemp(temp.name.data());
    if (temp.fd >= 0)
        return {};
    const int code = errno;
    const FileError error = FileErrorFromSystem(code, target.string());
    if (code == EACCES || code == EPERM || code == EROFS)
        return WithCause(error, "the folder " + FolderOf(target) + " is read-only");
    return error;
}

// Writes, sets the mode, flushes to disk and closes; the first error wins.
FileError FillTemporary(Temporary& temp, const std::string& bytes, mode_t mode)
{
    int error = 0;
    if (!WriteAll(temp.fd, bytes) || ::fchmod(temp.fd, mode) != 0 || ::fsync(temp.fd) != 0)
        error = errno;
    if (::close(temp.fd) != 0 && error == 0)
        error = errno;
    temp.fd = -1;
    return error != 0 ? FileErrorFromSystem(error, temp.name.data()) : FileError{};
}

// Where a replacement of `path` goes, and what is there now; refused as
// ReplaceFileAtomically refuses.
FileError Examine(const std::string& path, std::filesystem::path& target, struct stat& old, bool& replacing)
{
    const FileError refused = FileErrorNumber(kErrPermissionDenied);
    const auto where = WriteTarget(std::filesystem::path(path));
    if (!where)
        return WithCause(refused, "it is a link that does not lead to a file in its own folder");
    target = *where;
    replacing = ::stat(target.c_str(), &old) == 0;
    if (!replacing)
        return errno == ENOENT ? FileError{} : FileErrorFromSystem(errno, target.string());
    if (S_ISDIR(old.st_mode))
        return WithCause(refused, "a folder stands in its place");
    if (!S_ISREG(old.st_mode))
        return WithCause(refused, "it is not a regular file");
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return WithCause(refused, "the file is read-only");
    if (!MayWriteFile(target, old))
        return WithCause(refused, "this user may not write the file");
    return {};
}

} // namespace

FileError CheckReplaceable(const std::string& path, std::string* written)
{
    std::filesystem::path target;
    struct stat old {};
    bool replacing = false;
    FileError error = Examine(path, target, old, replacing);
    if (written != nullptr)
        *written = target.string();
    return error;
}

FileError ReplaceFileAtomically(const std::string& path, const std::string& bytes)
{
    namespace fs = std::filesystem;
    fs::path target;
    struct stat old {};
    bool replacing = false;
    if (FileError refused = Examine(path, target, old, replacing))
        return refused;
    const mode_t mode = replacing ? old.st_mode & 07777 : DefaultMode();

    Temporary temp;
    if (FileError error = CreateTemporary(target, temp))
        return error;
    // The replaced file keeps its owner and group where this process may
    // give them (the superuser may; others may at most keep a group they
    // belong to). The owner goes first: a change of owner may clear bits of
    // the mode.
    if (replacing && ::fchown(temp.fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(temp.fd, static_cast<uid_t>(-1), old.st_gid);
    FileError error = FillTemporary(temp, bytes, mode);
    if (!error && ::rename(temp.name.data(), target.c_str()) != 0)
        error = FileErrorFromSystem(errno, target.string());
    if (error) {
        ::unlink(temp.name.data());
        return error;
    }
    // After the rename the directory entry itself must reach the disk too.
    SyncFolder(FolderOf(target));
    return {};
}

FileError CreateFileAtomically(const std::string& path, const std::string& bytes)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    Temporary temp;
    if (FileError error = CreateTemporary(target, temp))
        return error;
    FileError error = FillTemporary(temp, bytes, DefaultMode());
    // A hard link never replaces what is at the name, not even a link to
    // nowhere: the name gets the whole file or stays as it was.
    if (!error && ::link(temp.name.data(), target.c_str()) != 0)
        error = errno == EEXIST ? FileErrorNumber(kErrFileAlreadyExists) : FileErrorFromSystem(errno, path);
    ::unlink(temp.name.data());
    if (!error)
        SyncFolder(FolderOf(target));
    return error;
}

void RemoveWriteLeftovers(const std::string& path)
{
    namespace fs = std::filesystem;
    const auto where = WriteTarget(fs::path(path));
    if (where)
        RemoveLeftovers(fs::path(FolderOf(*where)), TemporaryPrefix(*where));
}

} // namespace vex::platform
