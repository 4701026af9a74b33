/*
 * Finds the user's home folder and the XDG base folders built on it, from environment variables
 * and the password database. An unset variable reads as "", every path returned has no trailing
 * slashes, and an empty result means the folder is unknown.
 */
#include "user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace vex::platform::posix {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string WithoutTrailingSlashes(std::string path)
{
    // A lone "/" is kept: "/home/u//" becomes "/home/u", and "/" stays "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string HomeFolder()
{
    const std::string home = Environment("HOME");
    if (IsAbsolute(home))
        return WithoutTrailingSlashes(home);
    // sysconf gives -1 when the system sets no limit, so 16384 bytes are used then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> text(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, text.data(), text.size(), &found) == 0 && found &&
        IsAbsolute(found->pw_dir ? found->pw_dir : ""))
        return WithoutTrailingSlashes(found->pw_dir);
    return {};
}

std::string BaseDirectory(const char* variable, const char* homeRelative)
{
    const std::string value = Environment(variable);
    if (IsAbsolute(value))
        return WithoutTrailingSlashes(value);
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + homeRelative;
}

} // namespace vex::platform::posix
