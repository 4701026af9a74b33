#pragma once
#include "file_errors.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace vex::platform {

// The permission bits a copy gets (never set-id or sticky bits; systems
// without such bits ignore the choice).
enum class Permissions {
    OfSource,   // those of the source
    OfReplaced, // those of the file it replaces, so that a program stays
                // executable and a private file private; the source's
                // when there is none
};

// Copies `source` onto `target`, replacing a file that is there, as the
// suite's home platform copies: the contents, the permission bits chosen by
// `permissions`, and the modification time to the nanosecond (newer/older
// decisions and file stamps rely on it). The copy is written under a hidden
// temporary name in the target's folder, flushed to disk and then renamed
// over the target, so an interruption leaves either the old file or the new
// one, never a part. A symbolic link at `target` is replaced, never written
// through (and gives no permission bits).
FileError CopyFileReplacing(const std::string& source, const std::string& target,
                            Permissions permissions = Permissions::OfSource);

// Moves `source` to `target` (replacing it), keeping the modification time.
// A rename where it can be; across file systems a copy as above, then the
// source is removed.
FileError MoveFileReplacing(const std::string& source, const std::string& target);

// Many copies made as CopyFileReplacing makes one, with one flush to disk
// for all of them instead of one per file (a flush costs milliseconds, and
// an update brings a thousand files). Stage writes a copy under its
// temporary name and leaves the target alone; Commit flushes every staged
// copy to disk and then renames them over their targets in the order they
// were staged. Until Commit a target shows its old content; after it, the
// new one, whole. Copies still staged when the batch goes are removed.
class CopyBatch {
public:
    struct Failure {
        FileError error;
        std::string label; // the label given to Stage for the failed copy
    };

    CopyBatch() = default;
    CopyBatch(const CopyBatch&) = delete;
    CopyBatch& operator=(const CopyBatch&) = delete;
    ~CopyBatch();

    // `label` names the copy in a failure reported by Commit.
    FileError Stage(const std::string& source, const std::string& target, const std::string& label,
                    Permissions permissions = Permissions::OfSource);
    // Stops at the first failure; the copies staged after it are dropped.
    Failure Commit();

    // Whether a staged copy goes to `target` (compared without regard to
    // case: such a copy must be committed before another one for that name).
    bool HasTarget(const std::string& target) const;
    std::size_t Count() const { return staged_.size(); }
    std::uint64_t Bytes() const { return bytes_; }

private:
    struct Staged {
        std::string temp;
        std::string target;
        std::string label;
    };
    std::vector<Staged> staged_;
    std::set<std::string> foldedTargets_;
    std::uint64_t bytes_ = 0;
};

} // namespace vex::platform
