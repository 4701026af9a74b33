/*
 * Lists the regular files of a folder whose names match a wildcard pattern, with ASCII letters
 * compared without regard to case, and sorts them by name without regard to case. ListFolder finds
 * the folder without regard to case. It skips dot-names, links, entries that are not regular
 * files, and hidden or system files. It then filters the rest through MatchesPattern, which passes
 * the match-all patterns outright and sends others to Glob.
 */
#include "folder_listing.h"

#include "case_insensitive_path.h"
#include "file_actions.h"
#include "utf8_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vex::launcher {

namespace {

// Only ASCII A to Z are folded; every other byte, UTF-8 included, must match exactly, and "?"
// takes one byte.
char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Glob(std::string_view name, std::string_view pattern)
{
    // Iterative wildcard match with one backtrack point per "*".
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "a*" matches "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    // "*.*" matches every name here, including names without a dot, which Glob alone would reject.
    if (pattern == "*.*" || pattern == "*")
        return true;
    return Glob(name, pattern);
}

std::vector<std::string> ListFolder(const std::string& folder, std::string_view pattern)
{
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(platform::PathFromUtf8(platform::ResolveNoCase(folder)), ec);
    if (ec)
        return names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        std::string name = platform::Utf8FromPath(it->path().filename());
        if (name.empty() || name[0] == '.')
            continue;
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc) || it->is_symlink(typeEc) ||
            platform::IsHiddenOrSystemFile(platform::Utf8FromPath(it->path())))
            continue;
        if (MatchesPattern(name, pattern))
            names.push_back(std::move(name));
    }
    // Names equal without regard to case are ordered by bytes, so "A.txt" comes before "a.txt" and
    // the order is fixed.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = platform::CompareNamesNoCase(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

} // namespace vex::launcher
