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

// A writer killed between creating its temporary file and the rename leaves
// that file behind. The next write of the same file removes such leftovers:
// the name is the target's hidden name with the six characters mkstemp adds.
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

} // namespace

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes)
{
    namespace fs = std::filesystem;
    const auto where = WriteTarget(fs::path(path));
    if (!where)
        return false;
    const fs::path& target = *where;

    mode_t mode = DefaultMode();
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing) {
        if (!S_ISREG(old.st_mode) || !MayWriteFile(target, old))
            return false;
        mode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }

    const fs::path folder = target.parent_path();
    const std::string prefix = "." + target.filename().string() + ".";
    RemoveLeftovers(folder, prefix);
    std::string pattern = (folder / (prefix + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;

    // The replaced file keeps its owner and group where this process may
    // give them (the superuser may; others may at most keep a group they
    // belong to). The owner goes first: a change of owner may clear bits of
    // the mode.
    if (replacing && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(name.data(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(name.data());
        return false;
    }
    // After the rename the directory entry itself must reach the disk too.
    SyncFolder(folder.empty() ? "." : folder.string());
    return true;
}

} // namespace vex::platform
