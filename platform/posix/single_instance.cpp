#include "single_instance.h"

#include "exclusive_lock.h"
#include "user_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace vex::platform {

namespace {

// Only the user may write it: the user's own, with no write permission for
// group or others.
bool OnlyUserWrites(const struct stat& folder)
{
    return S_ISDIR(folder.st_mode) && folder.st_uid == ::geteuid() && (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Makes `folder` and its missing parents, each new one for the user alone.
int MakeFolders(const std::string& folder)
{
    struct stat st{};
    if (::stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    const auto slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0)
        if (const int err = MakeFolders(folder.substr(0, slash)))
            return err;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

// The program's own folder under an XDG home: made when missing; if it is
// the user's own but others may write it, it is closed to them. 0 when it
// is usable, else the error that keeps it from use.
int PrepareOwnFolder(const std::string& folder)
{
    if (const int err = MakeFolders(folder))
        return err;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP ? EACCES : errno;
    struct stat st{};
    int err = ::fstat(fd, &st) == 0 ? 0 : errno;
    if (err == 0 && st.st_uid != ::geteuid())
        err = EACCES;
    if (err == 0 && !OnlyUserWrites(st) && ::fchmod(fd, st.st_mode & 0700) != 0)
        err = errno;
    ::close(fd);
    return err;
}

std::string SystemReason(int err) { return std::strerror(err); }

} // namespace

SingleInstance::SingleInstance(const std::string& programName)
{
    const std::string fileName = programName + ".lock";
    std::string folder;
    int folderError = 0;

    // The runtime folder is the system's and only used as it is.
    const std::string runtime = posix::Environment("XDG_RUNTIME_DIR");
    struct stat info{};
    if (posix::IsAbsolute(runtime) && ::stat(runtime.c_str(), &info) == 0 && OnlyUserWrites(info))
        folder = posix::WithoutTrailingSlashes(runtime);
    for (const auto& [variable, fallback] : {std::pair{"XDG_CACHE_HOME", "/.cache"}, std::pair{"XDG_CONFIG_HOME", "/.config"}}) {
        if (!folder.empty())
            break;
        const std::string home = posix::BaseDirectory(variable, fallback);
        if (home.empty())
            continue;
        const std::string own = home + "/" + programName;
        folderError = PrepareOwnFolder(own);
        if (folderError == 0)
            folder = own;
        else
            path_ = own;
    }
    if (folder.empty()) {
        reason_ = SystemReason(folderError != 0 ? folderError : ENOENT);
        return;
    }
    path_ = folder + "/" + fileName;

    // O_NOFOLLOW: a symbolic link planted under the lock's name is not
    // followed. The file itself is never removed: removing it would let two
    // copies lock two different files.
    do {
        handle_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    } while (handle_ < 0 && errno == EINTR);
    if (handle_ < 0) {
        reason_ = SystemReason(errno == ELOOP ? EACCES : errno);
        return;
    }
    const int fd = static_cast<int>(handle_);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        reason_ = SystemReason(EACCES);
        ::close(fd);
        handle_ = -1;
        return;
    }
    const int lockError = posix::TryExclusiveLock(fd);
    if (lockError == 0) {
        state_ = State::Acquired;
        return;
    }
    if (lockError == EWOULDBLOCK)
        state_ = State::HeldByOther;
    else
        reason_ = SystemReason(lockError);
    ::close(fd);
    handle_ = -1;
}

SingleInstance::~SingleInstance()
{
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
}

} // namespace vex::platform
