#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace vex::platform {

// File names compared the way the suite's home platform compares them:
// ASCII letters folded to lower case, every other byte as it is.
bool NamesEqualNoCase(std::string_view a, std::string_view b);

// The name as NamesEqualNoCase sees it: ASCII letters in lower case, every
// other byte as it is. Two names are equal without regard to case exactly
// when their folded forms are equal, so the folded form serves as a key.
std::string FoldedName(std::string_view name);

// Sort order of folder listings: case-folded names in byte order.
// Negative, zero or positive like strcmp.
int CompareNamesNoCase(std::string_view a, std::string_view b);

// The path with every component that exists on disk spelled as it is on
// disk, found without regard to case, so that "tech/vexsoft.ini" finds
// "Tech/vexSoft.ini". An exact match wins over a case-folded one; among
// several case-folded matches the first in byte order wins. From the first
// component that does not exist on, the rest is kept as given. Separators
// are "/"; an empty path stays empty.
std::string ResolveNoCase(const std::string& path);

// Resolves as ResolveNoCase does, remembering the names of each folder it
// had to search, so that looking up a thousand new names in one large
// folder costs one search of it, not a thousand. A remembered name is
// checked on disk before it is used. Names that other programs create after
// the search are not seen; Added tells about the ones this program makes.
class NoCaseResolver {
public:
    std::string Resolve(const std::string& path);
    // This program created the file or folder at `path` (as spelled there).
    void Added(const std::string& path);

private:
    std::string ResolveFolder(const std::string& folder);

    std::map<std::string, std::map<std::string, std::set<std::string>>> folders_;
    std::map<std::string, std::string> resolvedFolders_;
};

// Whether `c` separates the components of a path: "/" everywhere, and "\\"
// too where the system takes both.
bool IsPathSeparator(char c);

// The folder part of a path: everything before its last separator, "/" for
// a name at the root, "." for a bare name.
std::string ParentFolder(std::string_view path);

// Joins a folder and a name with exactly one separator between them ("/"
// unless the folder already ends with one).
std::string JoinPath(std::string_view folder, std::string_view name);

} // namespace vex::platform
