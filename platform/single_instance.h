#pragma once
#include <cstdint>
#include <string>

namespace vex::platform {

// One running copy of a program per user: a lock held for the life of the
// process on a lock file in a folder that only this user may write, so
// that no other user can take, hold or replace it. The system drops the
// lock when the process ends in any way, so a crashed copy never leaves it
// stuck; the lock is not inherited by programs started meanwhile.
//
// On POSIX the folder is the user's runtime folder ($XDG_RUNTIME_DIR) when
// it is the user's own and no one else may write it; else the folder named
// after the program under the cache home ($XDG_CACHE_HOME, default
// ~/.cache), else under the configuration home ($XDG_CONFIG_HOME, default
// ~/.config), made when missing and kept writable by the user alone.
//
// On Windows the lock is a named mutex in the session's own namespace
// ("Local\"), which no other session can reach, with the user's security
// id in its name; path() gives that name.
class SingleInstance {
public:
    enum class State {
        Acquired,    // this process is the only copy
        HeldByOther, // another copy of the program is running
        Unavailable, // the lock could not be taken for another reason;
                     // nothing is known, so the program must not run
    };

    explicit SingleInstance(const std::string& programName);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    State state() const { return state_; }
    // The lock file used, or, when no folder could be used, the last folder
    // tried (for messages and tests).
    const std::string& path() const { return path_; }
    // Why the lock is Unavailable: the system's description of the failure
    // met at path(). Empty in the other states.
    const std::string& reason() const { return reason_; }

private:
    // The lock's descriptor, or its handle where the system gives those;
    // -1: none.
    std::intptr_t handle_ = -1;
    State state_ = State::Unavailable;
    std::string path_;
    std::string reason_;
};

} // namespace vex::platform
