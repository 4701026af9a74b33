#pragma once
#include "file_errors.h"

#include <string>

namespace vex::platform {

// Copies `source` onto `target`, replacing a file that is there, as the
// suite's home platform copies: the contents and the permission bits, and
// the modification time to the nanosecond (newer/older decisions and file
// stamps rely on it). The copy is written under a hidden temporary name in
// the target's folder, flushed to disk and then renamed over the target, so
// an interruption leaves either the old file or the new one, never a part.
// A symbolic link at `target` is replaced, never written through.
FileError CopyFileReplacing(const std::string& source, const std::string& target);

// Moves `source` to `target` (replacing it), keeping the modification time.
// A rename where it can be; across file systems a copy as above, then the
// source is removed.
FileError MoveFileReplacing(const std::string& source, const std::string& target);

} // namespace vex::platform
