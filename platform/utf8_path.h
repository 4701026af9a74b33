#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace vex::platform {

// Paths are UTF-8 text throughout the suite. A std::filesystem::path made
// from a narrow string reads it in the system's narrow code page, which on
// Windows is not UTF-8: every name with a character beyond ASCII would name
// another file. These two convert through UTF-8 on every system.
inline std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace vex::platform
