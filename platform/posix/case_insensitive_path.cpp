/*
 * Maps a path onto the entries that exist on disk when its components differ from them only in
 * case. ResolveNoCase walks the path one component at a time, listing each folder built so far.
 * NoCaseResolver serves repeated lookups by caching resolved folders and each folder's entries
 * grouped under FoldedName. Added keeps those listings current for files created later, since a
 * cached listing is never read again.
 */
#include "case_insensitive_path.h"

#include <dirent.h>
#include <sys/stat.h>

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
    // An empty folder means the current one, as for the first component of a relative path.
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

bool IsPathSeparator(char c) { return c == '/'; }

std::string ResolveNoCase(const std::string& path)
{
    if (path.empty())
        return path;
    std::string out;
    std::size_t pos = 0;
    // Leading slashes collapse to one, and later runs of slashes are copied as written. Example:
    // "/Data//a.TXT", where the folder data holds A.txt, gives "/data//A.txt".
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
        // Dot components are kept unchecked and do not stop the walk.
        if (resolving && part != "." && part != "..") {
            const std::string exact = out + part;
            if (!Exists(exact)) {
                const std::string other = FindNoCase(out, part);
                // After a component that matches nothing, the rest is copied as given, since no
                // folder below it can be listed.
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

std::string NoCaseResolver::Resolve(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    // A bare name, or a path ending in a slash, takes the uncached walk.
    if (slash == std::string::npos || slash + 1 == path.size())
        return ResolveNoCase(path);
    const std::string leaf = path.substr(slash + 1);
    if (leaf == "." || leaf == "..")
        return ResolveNoCase(path);
    const std::string folder = ResolveFolder(ParentFolder(path));
    const std::string exact = JoinPath(folder, leaf);
    // An exact name costs one lstat and no listing.
    if (Exists(exact))
        return exact;

    auto known = folders_.find(folder);
    if (known == folders_.end()) {
        std::map<std::string, std::set<std::string>> names;
        if (DIR* dir = ::opendir(folder.c_str())) {
            while (const dirent* e = ::readdir(dir))
                names[FoldedName(e->d_name)].insert(e->d_name);
            ::closedir(dir);
        }
        known = folders_.emplace(folder, std::move(names)).first;
    }
    const auto candidates = known->second.find(FoldedName(leaf));
    if (candidates != known->second.end()) {
        // Names come out of the set in byte order. One removed since the listing fails Exists and
        // is skipped.
        for (const std::string& name : candidates->second) {
            const std::string found = JoinPath(folder, name);
            if (Exists(found))
                return found;
        }
    }
    // With no match, the path comes back with its folder resolved and its leaf as given.
    return exact;
}

std::string NoCaseResolver::ResolveFolder(const std::string& folder)
{
    // A folder found once is taken as found while it is still there.
    if (const auto known = resolvedFolders_.find(folder); known != resolvedFolders_.end()) {
        struct stat st{};
        if (::stat(known->second.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return known->second;
    }
    std::string resolved = ResolveNoCase(folder);
    struct stat st{};
    // Only a result that is a folder is cached, so a failed resolution is tried again next time.
    if (::stat(resolved.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        resolvedFolders_[folder] = resolved;
    return resolved;
}

void NoCaseResolver::Added(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return;
    // Only a folder already listed is updated; one not yet listed is read whole when it is first
    // needed.
    const auto known = folders_.find(ParentFolder(path));
    if (known != folders_.end())
        known->second[FoldedName(path.substr(slash + 1))].insert(path.substr(slash + 1));
}

} // namespace vex::platform
