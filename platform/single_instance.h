#pragma once
#include <cstdint>
#include <string>

namespace vex::platform {

// One running copy of a program per user: a lock held for the life of the
// process. On POSIX a lock on a file in the user's runtime folder
// ($XDG_RUNTIME_DIR, else the temporary folder with the user id in the file
// name); on Windows a named mutex in the session's namespace whose name
// holds the user's security id. The system drops the lock when the process
// ends in any way, so a crashed copy never leaves it stuck; it is not
// inherited, so programs started meanwhile do not hold it.
class SingleInstance {
public:
    enum class State {
        Acquired,    // this process is the only copy
        HeldByOther, // another copy of the program is running
        Unavailable, // no lock file could be opened; nothing is known
    };

    explicit SingleInstance(const std::string& programName);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    State state() const { return state_; }
    // The lock file, or the mutex's name, used (for messages and tests).
    const std::string& path() const { return path_; }

private:
    // A descriptor, or a handle where the system gives those; -1: none.
    std::intptr_t handle_ = -1;
    State state_ = State::Unavailable;
    std::string path_;
};

} // namespace vex::platform
