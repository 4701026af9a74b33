#pragma once
#include <cstddef>
#include <string>

namespace vex::platform {

// Reads a file that people and other programs may have replaced by anything:
// only a regular file is read, opening never waits (a pipe without a writer,
// a device), and at most `maxBytes` bytes are taken (a device without end,
// a runaway log).
struct RegularFileRead {
    enum class Outcome {
        Read,    // `bytes` holds the whole file
        Missing, // nothing of that name, or a link that leads nowhere
        Refused, // not a regular file, larger than maxBytes, or unreadable
    };
    Outcome outcome = Outcome::Missing;
    std::string bytes;
};

RegularFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes);

} // namespace vex::platform
