#include "move_checks.h"

#include "case_insensitive_path.h"
#include "wide_text.h"

#include <windows.h>

namespace vex::platform {

namespace {

using win32::Wide;

FileError LastError(const std::string& path) { return FileErrorFromSystem(static_cast<int>(::GetLastError()), path); }

// The volume that holds `path`, by its serial number; 0 when unknown.
DWORD VolumeSerial(const std::string& path)
{
    wchar_t volume[MAX_PATH + 1] = {};
    if (!::GetVolumePathNameW(Wide(path).c_str(), volume, MAX_PATH + 1))
        return 0;
    DWORD serial = 0;
    if (!::GetVolumeInformationW(volume, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0))
        return 0;
    return serial;
}

// The folder exists and this user may create a file in it. Access rights
// are decided by the folder's access list, which only the system reads
// right: a file is created there and at once removed again.
FileError FolderRefuses(const std::string& folder)
{
    const DWORD attributes = ::GetFileAttributesW(Wide(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return FileErrorNumber(kErrPathNotFound);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string probe = JoinPath(folder, ".vexprobe-" + std::to_string(::GetCurrentProcessId()) + "-" +
                                                       std::to_string(::GetTickCount64()) + std::to_string(attempt));
        const HANDLE h = ::CreateFileW(Wide(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            ::CloseHandle(h);
            return {};
        }
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return LastError(probe);
    }
    return FileErrorNumber(kErrPathFileAccess);
}

// The target name is free for a file or holds one that may be replaced
// (a read-only file may not), and its folder takes the change.
FileError TargetRefuses(const std::string& target)
{
    const DWORD attributes = ::GetFileAttributesW(Wide(target).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || (attributes & FILE_ATTRIBUTE_READONLY) != 0)
            return FileErrorNumber(kErrPermissionDenied);
        // A file in use by a running program cannot be replaced.
        const HANDLE h = ::CreateFileW(Wide(target).c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return LastError(target);
        ::CloseHandle(h);
    } else if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
        return LastError(target);
    }
    return FolderRefuses(ParentFolder(target));
}

// The source exists as a file; `size` is its length.
FileError SourceRefuses(const std::string& source, unsigned long long& size)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(Wide(source).c_str(), GetFileExInfoStandard, &data))
        return LastError(source);
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return FileErrorNumber(kErrPathFileAccess);
    size = (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return {};
}

// The folder's volume has room for `bytes` more, as this user may use it.
FileError NoRoom(const std::string& folder, unsigned long long bytes)
{
    ULARGE_INTEGER available{};
    if (!::GetDiskFreeSpaceExW(Wide(folder).c_str(), &available, nullptr, nullptr))
        return {};
    return available.QuadPart < bytes ? FileErrorNumber(kErrDiskFull) : FileError{};
}

} // namespace

FileError CheckMove(const std::string& source, const std::string& target)
{
    unsigned long long size = 0;
    if (FileError e = SourceRefuses(source, size))
        return e;
    // A move needs the right to remove the source, which a running program
    // or an open file without shared deletion withholds.
    const HANDLE h = ::CreateFileW(Wide(source).c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return LastError(source);
    ::CloseHandle(h);
    if (FileError e = TargetRefuses(target))
        return e;
    // Across volumes the move is a copy before it is a removal.
    if (VolumeSerial(ParentFolder(target)) != VolumeSerial(ParentFolder(source)))
        return NoRoom(ParentFolder(target), size);
    return {};
}

FileError CheckCopy(const std::string& source, const std::string& target)
{
    unsigned long long size = 0;
    if (FileError e = SourceRefuses(source, size))
        return e;
    const HANDLE h = ::CreateFileW(Wide(source).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return LastError(source);
    ::CloseHandle(h);
    if (FileError e = TargetRefuses(target))
        return e;
    // The copy is whole beside the target before the old file goes.
    return NoRoom(ParentFolder(target), size);
}

// Programs here name files with MAX_PATH characters at most (the
// terminating null included), and a name has at most 255.
bool FolderCanHoldName(const std::string& folder, std::string_view name)
{
    const std::size_t nameLength = Wide(name).size();
    return !name.empty() && nameLength <= 255 && Wide(folder).size() + 1 + nameLength < MAX_PATH;
}

} // namespace vex::platform
