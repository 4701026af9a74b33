/*
 * Tells why a path could not be opened for reading, as the C library's message text, by retrying
 * the open and mapping the system's error code; IsFolder separates folders from files by their
 * attributes.
 */
#include "file_open_reason.h"

#include "wide_text.h"

#include <windows.h>

#include <cerrno>
#include <cstring>

namespace vex::platform {

bool IsFolder(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(win32::Wide(path).c_str());
    // A path that is missing or whose attributes cannot be read counts as no folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string OpenForReadingFailure(const std::string& path)
{
    const HANDLE file = ::CreateFileW(win32::Wide(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // The open now succeeds, so the earlier failure cannot be told again; it is reported as a
    // plain I/O error.
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        return std::strerror(EIO);
    }
    // The C library's texts for the system's codes, as the POSIX side reports.
    switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        return std::strerror(ENOENT);
    case ERROR_ACCESS_DENIED:
        // Opening a folder as a file is refused with access denied, which is reported as a folder
        // here.
        return std::strerror(IsFolder(path) ? EISDIR : EACCES);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return std::strerror(EACCES);
    default:
        return std::strerror(EIO);
    }
}

} // namespace vex::platform
