/*
 * Derives the hidden temporary name that a staged copy is written under, and answers whether a
 * batch already holds a copy for a target, comparing names without regard to case.
 */
#include "file_copy.h"

#include "case_insensitive_path.h"
#include "copy_temp_name.h"

#include <functional>

namespace vex::platform {

std::string TemporaryCopyName(const std::string& target)
{
    std::size_t start = target.size();
    while (start > 0 && !IsPathSeparator(target[start - 1]))
        --start;
    std::string base = target.substr(start);
    // A long base is cut to 180 bytes, then '-' and its hash are appended. For example, a 250-byte
    // name becomes 180 bytes plus at most 21 more.
    if (base.size() > 200) {
        const std::size_t hash = std::hash<std::string>{}(base);
        base.resize(180);
        base += "-" + std::to_string(hash);
    }
    return JoinPath(ParentFolder(target), ".vexcopy-" + base);
}

bool CopyBatch::HasTarget(const std::string& target) const
{
    return foldedTargets_.count(FoldedName(target)) != 0;
}

} // namespace vex::platform
