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
// empty when there is none. The folder is read whole: a search for the one
// name answers with the name as asked on some file systems, not as stored.
// Names are compared as the file system compares them (the system's own
// case folding, not only ASCII's).
std::string SpellingOnDisk(const std::string& folder, const std::string& name)
{
    const std::wstring wanted = win32::Wide(name);
    if (wanted.empty())
        return {};
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(win32::Wide(folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return {};
    std::wstring spelling;
    do {
        const int length = static_cast<int>(::wcslen(found.cFileName));
        if (::CompareStringOrdinal(found.cFileName, length, wanted.c_str(), static_cast<int>(wanted.size()), FALSE) ==
            CSTR_EQUAL) {
            spelling = found.cFileName;
            break;
        }
        if (spelling.empty() && ::CompareStringOrdinal(found.cFileName, length, wanted.c_str(),
                                                       static_cast<int>(wanted.size()), TRUE) == CSTR_EQUAL)
            spelling = found.cFileName;
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return win32::Utf8(spelling);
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
