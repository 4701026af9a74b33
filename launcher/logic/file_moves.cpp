/*
 * Both operations forward unchanged to the platform's replacing move and copy; being virtual, they
 * can be overridden.
 */
#include "file_moves.h"

#include "file_copy.h"

namespace vex::launcher {

platform::FileError FileMoves::Move(const std::string& from, const std::string& to)
{
    return platform::MoveFileReplacing(from, to);
}

platform::FileError FileMoves::Copy(const std::string& from, const std::string& to)
{
    return platform::CopyFileReplacing(from, to);
}

} // namespace vex::launcher
