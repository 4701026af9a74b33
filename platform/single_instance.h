#pragma once
#include <string>

namespace vex::platform {

// One running copy of a program per user: a lock held for the life of the
// process on a file in the user's runtime folder ($XDG_RUNTIME_DIR, else the
// temporary folder with the user id in the file name). The system drops the
// lock when the process ends in any way, so a crashed copy never leaves it
// stuck; the descriptor is close-on-exec, so programs started meanwhile do
// not inherit it.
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
    // The lock file used (for messages and tests).
    const std::string& path() const { return path_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string path_;
};

} // namespace vex::platform
