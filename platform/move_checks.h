#pragma once
#include "file_errors.h"

#include <string>
#include <string_view>

namespace vex::platform {

// Whether a move or a copy could be made now by this process, asked
// without making it: a sequence of moves asks before its first one, so that
// it does not stop halfway. Each gives the error the step would meet, or
// none. The checks mean something for every user, root included: write and
// search permission on the folders (a read-only file system refuses root
// too), the sticky-folder rule, the immutable and append-only marks that
// stop root as well, a folder where the file must go, a name too long for
// its folder, and the room a copy needs.

// `source` renamed to `target`, replacing a file there; across file systems
// copied there and then removed.
FileError CheckMove(const std::string& source, const std::string& target);

// `source` copied onto `target`, replacing a file there, through a
// temporary file beside the target.
FileError CheckCopy(const std::string& source, const std::string& target);

// Whether `folder` can hold a file called `name` (its length, and that of
// the whole path).
bool FolderCanHoldName(const std::string& folder, std::string_view name);

} // namespace vex::platform
