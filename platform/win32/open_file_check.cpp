#include "open_file_check.h"

#include "wide_text.h"

#include <windows.h>

namespace vex::platform {

// A file that a running program has open, or that is a running program,
// cannot be opened here without sharing: the open fails with a sharing
// violation, which is the answer. (This process's own open handles count
// as well; the install holds none on the files it asks about.)
bool IsOpenByOtherProcess(const std::string& path)
{
    const std::wstring wide = win32::Wide(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return false;
    const HANDLE h = ::CreateFileW(wide.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        ::CloseHandle(h);
        return false;
    }
    return ::GetLastError() == ERROR_SHARING_VIOLATION;
}

} // namespace vex::platform
