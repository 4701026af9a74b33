#include "case_insensitive_path.h"

#include "wide_text.h"

#include <windows.h>

namespace vex::platform {

namespace {

// The length of the part of `path` that names a root rather than a folder:
// "C:" with its separators, "\\server\share\" , or a leading separator.
std::size_t RootLength(const std::string& path)
{
    std::size_t i = 0;
    if (path.size() >= 2 && IsPathSeparator(path[0]) && IsPathSeparator(path[1])) {
        i = 2;
        for (int part = 0; part < 2; ++part) {
            while (i < path.size() && !IsPathSeparator(path[i]))
                ++i;
            while (i < path.size() && IsPathSeparator(path[i]))
                ++i;
        }
        return i;
    }
    if (path.size() >= 2 && path[1] == ':')
        i = 2;
    while (i < path.size() && IsPathSeparator(path[i]))
        ++i;
    return i;
}

// The name of the entry `name` of `folder` as the file system spells it;
// empty when there is none.
std::string SpellingOnDisk(const std::string& folder, const std::string& name)
{
    // A wildcard would find other names; such a name cannot exist here.
    if (name.find_first_of("*?") != std::string::npos)
        return {};
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(win32::Wide(folder + name).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return {};
    ::FindClose(search);
    return win32::Utf8(found.cFileName);
}

} // namespace

bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// The file system matches names without regard to case already; this only
// brings each existing component to the spelling it has on disk.
std::string ResolveNoCase(const std::string& path)
{
    const std::size_t root = RootLength(path);
    std::string out = path.substr(0, root);
    std::size_t pos = root;
    bool resolving = true;
    while (pos < path.size()) {
        std::size_t end = pos;
        while (end < path.size() && !IsPathSeparator(path[end]))
            ++end;
        const std::string part = path.substr(pos, end - pos);
        pos = end;
        while (pos < path.size() && IsPathSeparator(path[pos]))
            ++pos;
        std::string chosen = part;
        if (resolving && !part.empty() && part != "." && part != "..") {
            const std::string onDisk = SpellingOnDisk(out, part);
            if (onDisk.empty())
                resolving = false;
            else
                chosen = onDisk;
        }
        out += chosen;
        out += path.substr(end, pos - end);
    }
    return out;
}

std::string NoCaseResolver::Resolve(const std::string& path) { return ResolveNoCase(path); }

// Nothing is remembered here: each name is looked up by the file system.
void NoCaseResolver::Added(const std::string&) {}

} // namespace vex::platform
