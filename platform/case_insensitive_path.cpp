/*
 * Compares file names with only the ASCII letters A to Z folded to lower case, and splits and
 * joins paths. Fold is the single folding rule, so FoldedName, CompareNamesNoCase and
 * NamesEqualNoCase agree on which names match.
 */
#include "case_insensitive_path.h"

namespace vex::platform {

namespace {
unsigned char Fold(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}
} // namespace

bool NamesEqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareNamesNoCase(a, b) == 0;
}

std::string FoldedName(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
    return out;
}

int CompareNamesNoCase(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = Fold(static_cast<unsigned char>(a[i]));
        const unsigned char y = Fold(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // On an equal prefix the shorter name sorts first, so "tech" comes before "Tech.ini".
    return a.size() < b.size() ? -1 : 1;
}

std::string ParentFolder(std::string_view path)
{
    std::size_t end = path.size();
    while (end > 0 && !IsPathSeparator(path[end - 1]))
        --end;
    if (end == 0)
        return ".";
    // For "a/b" end stops at 2, giving "a"; for "/x" end is 1, giving "/"; for "x" end reaches 0,
    // giving ".".
    return end == 1 ? std::string(path.substr(0, 1)) : std::string(path.substr(0, end - 1));
}

std::string JoinPath(std::string_view folder, std::string_view name)
{
    std::string out(folder);
    // Collapses a trailing run of separators to one but keeps a lone "/" root, so "dir//" joined
    // with "/f" gives "dir/f".
    while (out.size() > 1 && IsPathSeparator(out.back()) && IsPathSeparator(out[out.size() - 2]))
        out.pop_back();
    if (!out.empty() && !IsPathSeparator(out.back()))
        out += '/';
    std::size_t skip = 0;
    while (skip < name.size() && IsPathSeparator(name[skip]))
        ++skip;
    out += name.substr(skip);
    return out;
}

} // namespace vex::platform
