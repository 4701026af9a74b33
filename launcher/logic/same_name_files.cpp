/*
 * Picks, among listed names equal without regard to case, the one newest file to keep, and marks
 * the rest as left.
 */
#include "same_name_files.h"

#include "case_insensitive_path.h"
#include "file_time.h"

#include <map>
#include <optional>

namespace vex::launcher {

std::vector<bool> LeftForNewerNamesake(const std::string& folder, const std::vector<std::string>& names,
                                       const std::function<bool(std::size_t)>& considered)
{
    struct Newest {
        std::size_t index;
        std::optional<platform::FileTime> time; // nothing when it cannot be read: the oldest
    };
    std::vector<bool> left(names.size(), false);
    // Keyed by the case-folded name; each entry holds the newest file seen so far for that key.
    std::map<std::string, Newest> newest;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (!considered(k))
            continue;
        const auto time = platform::ModificationTime(platform::JoinPath(folder, names[k]));
        const auto [it, first] = newest.emplace(platform::FoldedName(names[k]), Newest{k, time});
        if (first)
            continue;
        // An empty optional compares below any time, and equal times keep the earlier index:
        // "A.txt" and "a.TXT" with the same time leave the second.
        if (time > it->second.time) {
            left[it->second.index] = true;
            it->second = {k, time};
        } else {
            left[k] = true;
        }
    }
    return left;
}

} // namespace vex::launcher
