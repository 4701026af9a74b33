#pragma once
// The Windows side of the platform services keeps paths and texts in UTF-8,
// as the rest of the suite does, and hands wide strings to the system calls.
#include <string>
#include <string_view>

namespace vex::platform::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The system's text for an error code (GetLastError), in English where the
// system has it, without the line break the system adds.
std::string ErrorText(unsigned long code);

} // namespace vex::platform::win32
