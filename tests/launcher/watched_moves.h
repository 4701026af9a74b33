#pragma once
// The file system's own moves, with a moment before each one in which a
// test may change the folders, so that this one move meets a real failure.
#include "file_moves.h"

#include <functional>
#include <string>

namespace vex::test {

class WatchedMoves : public launcher::FileMoves {
public:
    std::function<void(const std::string& from, const std::string& to)> beforeMove;

    platform::FileError Move(const std::string& from, const std::string& to) override
    {
        if (beforeMove)
            beforeMove(from, to);
        return FileMoves::Move(from, to);
    }
};

} // namespace vex::test
