#include "process_start.h"

#include "command_line.h"
#include "wide_text.h"

#include <windows.h>

namespace vex::platform {

StartResult StartDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    if (program.empty())
        return {false, win32::ErrorText(ERROR_FILE_NOT_FOUND)};
    std::string native = program;
    for (char& c : native)
        if (c == '/')
            c = '\\';
    const auto line = CommandLineFor(native, arguments);
    if (!line)
        return {false, win32::ErrorText(ERROR_INVALID_NAME)};

    // The program is named apart from the command line, so it is never
    // looked up in PATH nor taken from the first words of an unquoted line.
    const std::wstring application = win32::Wide(native);
    std::wstring commandLine = win32::Wide(*line);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // No handle is inherited; the program gets no console of ours and a
    // process group of its own, so it outlives this one and is not waited for.
    const DWORD flags = CREATE_UNICODE_ENVIRONMENT | DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP;
    if (!::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr,
                          &startup, &process))
        return {false, win32::ErrorText(::GetLastError())};
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return {true, {}};
}

} // namespace vex::platform
