#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vex::launcher {

// The names (without folder) of the files in `folder` that match `pattern`,
// in ascending order of name compared without regard to case. Not listed:
// sub-folders, hidden files (names starting with ".") and system files
// (everything that is not a regular file, symbolic links included). The
// folder is found without regard to case; a missing one lists nothing.
// A snapshot: later changes are seen by the next call.
std::vector<std::string> ListFolder(const std::string& folder, std::string_view pattern);

// Whether a name matches a file pattern: "*" any run of characters, "?" any
// one character, letters without regard to case; "*.*" matches every name,
// also one without a dot.
bool MatchesPattern(std::string_view name, std::string_view pattern);

} // namespace vex::launcher
