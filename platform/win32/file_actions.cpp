#include "file_actions.h"

#include "wide_text.h"

#include <windows.h>
// windows.h names DeleteFileW "DeleteFile"; the suite's own DeleteFile is meant here.
#undef DeleteFile

namespace vex::platform {

using win32::Wide;

namespace {

DWORD Attributes(const std::string& path) { return ::GetFileAttributesW(Wide(path).c_str()); }

} // namespace

bool FileExists(const std::string& path)
{
    const DWORD a = Attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FolderExists(const std::string& path)
{
    const DWORD a = Attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FileError CreateFolder(const std::string& path)
{
    if (::CreateDirectoryW(Wide(path).c_str(), nullptr))
        return {};
    const DWORD err = ::GetLastError();
    if (err == ERROR_ALREADY_EXISTS && FolderExists(path))
        return {};
    return FileErrorFromSystem(static_cast<int>(err), path);
}

// Access lists decide here, and only the system evaluates them right: a
// hidden file is created in the folder and removed again as it is closed.
bool FolderMayBeWritten(const std::string& path)
{
    if (!FolderExists(path))
        return false;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::wstring probe = Wide(path + "/.vexprobe-" + std::to_string(::GetCurrentProcessId()) + "-" +
                                        std::to_string(::GetTickCount64()) + std::to_string(attempt));
        const HANDLE h = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            ::CloseHandle(h);
            return true;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
}

FileError DeleteFile(const std::string& path)
{
    const DWORD a = Attributes(path);
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return FileErrorNumber(kErrPathFileAccess);
    if (::DeleteFileW(Wide(path).c_str()))
        return {};
    return FileErrorFromSystem(static_cast<int>(::GetLastError()), path);
}

std::string WhyNotReadableFile(const std::string& path)
{
    if (FolderExists(path))
        return win32::ErrorText(ERROR_DIRECTORY);
    const HANDLE h = ::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return win32::ErrorText(::GetLastError());
    ::CloseHandle(h);
    return win32::ErrorText(ERROR_READ_FAULT);
}

std::optional<FileId> IdentifyFile(const std::string& path)
{
    const HANDLE h = ::CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = ::GetFileInformationByHandle(h, &info) != 0;
    ::CloseHandle(h);
    if (!ok)
        return std::nullopt;
    return FileId{info.dwVolumeSerialNumber,
                  (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

bool IsHiddenOrSystemFile(const std::string& path)
{
    const DWORD a = Attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}

void MakeWritable(const std::string& path)
{
    const std::wstring wide = Wide(path);
    const DWORD a = ::GetFileAttributesW(wide.c_str());
    if (a == INVALID_FILE_ATTRIBUTES || (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
        return;
    const DWORD locking = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    if ((a & locking) != 0)
        (void)::SetFileAttributesW(wide.c_str(), a & ~locking);
}

// Files here carry no permission bits: what may be run or read is decided
// by the file's name and its access list, which a replacement keeps.
void TakePermissionsOf(const std::string&, const std::string&) {}
void MakeExecutable(const std::string&) {}

// Renames here are made with MOVEFILE_WRITE_THROUGH and ReplaceFileW, which
// return only once the folder's entries are on disk: nothing is left to do.
void SyncFolder(const std::string&) {}

// Files written through NewFile and the copies are flushed one by one as they
// are finished (a volume flush needs administrator rights here), so the file
// system holds everything already; only a missing path is an error.
FileError SyncFileSystem(const std::string& path)
{
    if (Attributes(path) == INVALID_FILE_ATTRIBUTES)
        return FileErrorFromSystem(static_cast<int>(::GetLastError()), path);
    return {};
}

} // namespace vex::platform
