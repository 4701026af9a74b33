#pragma once
#include "file_errors.h"

#include <cstdint>
#include <string>

namespace vex::platform {

// Work on one folder by one process at a time, whatever path (a link,
// other letters where names are equal without regard to case) or
// environment each process reaches it with: the lock belongs to the folder
// itself. It is tried once, never waited for, held for the object's life
// and dropped by the system when the process ends in any way, so a killed
// holder never leaves it stuck; programs started meanwhile do not inherit
// it.
//
// On POSIX the lock is an advisory lock on the folder itself: nothing is
// written into the folder. On Windows, and on a file system that cannot
// lock a folder so (a network one), it is a lock on a hidden file in the
// folder, "." + `lockName` + ".lock", made on first use and kept (removing
// it would let two holders lock two different files).
class FolderLock {
public:
    enum class State {
        Acquired,    // this object holds the lock
        HeldByOther, // another holder has it
        Unavailable, // it could not be tried: error() says why
    };

    FolderLock(const std::string& folder, const std::string& lockName);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    // Why the lock is Unavailable (a missing folder is "Path not found");
    // no error in the other states.
    const FileError& error() const { return error_; }

private:
    // The open folder, or the lock file's handle where the system gives
    // those; -1: none.
    std::intptr_t handle_ = -1;
    State state_ = State::Unavailable;
    FileError error_;
};

} // namespace vex::platform
