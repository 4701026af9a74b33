#pragma once
#include <string>
#include <vector>

namespace vex::platform {

struct StartResult {
    bool started = false;
    // The system's text for the reason the program could not be started
    // (for example "No such file or directory"); empty when it started.
    std::string error;
};

// Starts `program` (a path, not looked up in PATH) with `arguments` passed to
// it exactly as given, one argument each, with no shell in between. The
// program runs detached in a session of its own: it is not waited for, it
// outlives the caller, and it inherits no descriptor opened close-on-exec.
// Returns once the program has been executed or has failed to start.
StartResult StartDetached(const std::string& program, const std::vector<std::string>& arguments);

} // namespace vex::platform
