#include "script_file.h"

#include "file_actions.h"
#include "utf8_path.h"

namespace vex {

std::string OpenScriptFile(const std::string& path, std::ifstream& in)
{
    // The file is opened once only: a pipe (bash's <(...)) cannot be opened
    // a second time without losing what its writer sent.
    in.open(platform::PathFromUtf8(path), std::ios::binary);
    if (!in)
        return platform::WhyNotReadableFile(path);
    // A stream opens a folder without complaint and then reads nothing.
    if (platform::FolderExists(path)) {
        in.close();
        return platform::WhyNotReadableFile(path);
    }
    return {};
}

} // namespace vex
