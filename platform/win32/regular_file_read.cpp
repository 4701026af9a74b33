#include "regular_file_read.h"

#include "wide_text.h"

#include <windows.h>

#include <algorithm>

namespace vex::platform {
namespace {

using Outcome = RegularFileRead::Outcome;

Outcome FromOpenError(DWORD err)
{
    return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND ? Outcome::Missing : Outcome::Refused;
}

} // namespace

RegularFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes)
{
    const std::wstring wide = win32::Wide(path);
    // Looked at before opening, so that no device is even opened, and again
    // on the open handle, in case the name was replaced in between.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data))
        return {FromOpenError(::GetLastError()), {}};
    if ((data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return {Outcome::Refused, {}};

    // Others may go on reading, writing, renaming or removing the file
    // while it is read, as they could on any other system.
    const HANDLE h = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return {FromOpenError(::GetLastError()), {}};
    RegularFileRead result{Outcome::Refused, {}};
    LARGE_INTEGER size{};
    if (::GetFileType(h) == FILE_TYPE_DISK && ::GetFileSizeEx(h, &size) && size.QuadPart >= 0 &&
        static_cast<unsigned long long>(size.QuadPart) <= maxBytes) {
        // The size may change while we read: read up to one byte past the
        // bound so that a file grown beyond it is noticed.
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(size.QuadPart));
        char chunk[65536];
        bool failed = false;
        while (bytes.size() <= maxBytes) {
            const auto want = static_cast<DWORD>(std::min(sizeof chunk, maxBytes + 1 - bytes.size()));
            DWORD n = 0;
            if (!::ReadFile(h, chunk, want, &n, nullptr)) {
                failed = true;
                break;
            }
            if (n == 0)
                break;
            bytes.append(chunk, n);
        }
        if (!failed && bytes.size() <= maxBytes)
            result = {Outcome::Read, std::move(bytes)};
    }
    ::CloseHandle(h);
    return result;
}

} // namespace vex::platform
