#include "script_file.h"

#include "file_open_reason.h"

#include <cerrno>
#include <cstring>

namespace vex {

std::string OpenScriptFile(const std::string& path, std::ifstream& in)
{
    // The file is opened once only: a pipe (bash's <(...)) cannot be opened
    // a second time without losing what its writer sent.
    in.open(path, std::ios::binary);
    if (!in)
        return platform::OpenForReadingFailure(path);
    // A stream opens a folder without complaint and then reads nothing.
    if (platform::IsFolder(path)) {
        in.close();
        return std::strerror(EISDIR);
    }
    return {};
}

} // namespace vex
