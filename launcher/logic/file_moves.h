#pragma once
#include "file_errors.h"

#include <string>

namespace vex::launcher {

// The steps that carry update files to their places: the moves out of an
// unpack's staging folder and the moves and copies of the database
// rotation. The install makes them through one object, so that a test can
// watch them and have one meet a failure at a chosen moment; the program
// uses this class as it is: the file system's own.
class FileMoves {
public:
    virtual ~FileMoves() = default;
    // Moves `from` to `to`, replacing a file there (as platform::MoveFileReplacing).
    virtual platform::FileError Move(const std::string& from, const std::string& to);
    // Copies `from` onto `to`, replacing a file there (as platform::CopyFileReplacing).
    virtual platform::FileError Copy(const std::string& from, const std::string& to);
};

} // namespace vex::launcher
