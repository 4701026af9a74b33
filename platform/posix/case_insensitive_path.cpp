#include "case_insensitive_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>

namespace vex::platform {

namespace {

bool Exists(const std::string& path)
{
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `folder` that equals `name` without regard to case; empty
// when there is none. The first match in byte order wins, so the result
// does not depend on the order the directory hands its entries out.
std::string FindNoCase(const std::string& folder, const std::string& name)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return {};
    std::string found;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view entry(e->d_name);
        if (!NamesEqualNoCase(entry, name))
            continue;
        if (found.empty() || entry < found)
            found = entry;
    }
    ::closedir(dir);
    return found;
}

} // namespace

std::string ResolveNoCase(const std::string& path)
{
    if (path.empty())
        return path;
    std::string out;
    std::size_t pos = 0;
    if (path[0] == '/') {
        out = "/";
        while (pos < path.size() && path[pos] == '/')
            ++pos;
    }
    bool resolving = true;
    while (pos < path.size()) {
        std::size_t end = path.find('/', pos);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(pos, end - pos);
        pos = end;
        std::string sep;
        while (pos < path.size() && path[pos] == '/') {
            sep += '/';
            ++pos;
        }
        if (part.empty())
            continue;
        std::string chosen = part;
        if (resolving && part != "." && part != "..") {
            const std::string exact = out + part;
            if (!Exists(exact)) {
                const std::string other = FindNoCase(out, part);
                if (other.empty())
                    resolving = false;
                else
                    chosen = other;
            }
        }
        out += chosen;
        out += sep;
    }
    return out;
}

} // namespace vex::platform
