#include "file_errors.h"

#include "case_insensitive_path.h"
#include "file_actions.h"
#include "wide_text.h"

#include <windows.h>

namespace vex::platform {

namespace {
// A user's disk quota is used up (not named by every SDK's headers).
constexpr DWORD kErrorDiskQuotaExceeded = 1295;

FileError Classified(int code, const std::string& path)
{
    switch (static_cast<DWORD>(code)) {
    case ERROR_SUCCESS:
        return {};
    // Access and sharing failures: the locked-application message.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_USER_MAPPED_FILE:
        return FileErrorNumber(kErrPermissionDenied);
    case ERROR_FILE_NOT_FOUND:
        return FileErrorNumber(FolderExists(ParentFolder(path)) ? kErrFileNotFound : kErrPathNotFound);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return FileErrorNumber(kErrPathNotFound);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case kErrorDiskQuotaExceeded:
        return FileErrorNumber(kErrDiskFull);
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
        return FileErrorNumber(kErrDeviceIo);
    default:
        return FileErrorNumber(kErrPathFileAccess);
    }
}

} // namespace

// `code` is a Windows system error code (GetLastError).
FileError FileErrorFromSystem(int code, const std::string& path)
{
    if (code == 0)
        return {};
    return WithCause(Classified(code, path), win32::ErrorText(static_cast<unsigned long>(code)));
}

} // namespace vex::platform
