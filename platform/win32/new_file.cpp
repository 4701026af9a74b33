#include "new_file.h"

#include "wide_text.h"

#include <windows.h>

namespace vex::platform {

namespace {
HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
} // namespace

NewFile::~NewFile()
{
    if (handle_ != -1) {
        ::CloseHandle(Handle(handle_));
        (void)::DeleteFileW(win32::Wide(path_).c_str());
    }
}

// Files here have no permission bits; `unixPermissions` is not used.
FileError NewFile::Create(const std::string& path, std::optional<unsigned>)
{
    if (handle_ != -1)
        return FileErrorNumber(kErrPathFileAccess);
    // CREATE_NEW never reuses a name; FILE_FLAG_OPEN_REPARSE_POINT never
    // follows a link that stands there.
    const HANDLE h = ::CreateFileW(win32::Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return FileErrorFromSystem(static_cast<int>(::GetLastError()), path);
    handle_ = reinterpret_cast<std::intptr_t>(h);
    path_ = path;
    return {};
}

FileError NewFile::Write(const void* data, std::size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!::WriteFile(Handle(handle_), p, chunk, &written, nullptr))
            return FileErrorFromSystem(static_cast<int>(::GetLastError()), path_);
        p += written;
        size -= written;
    }
    return {};
}

FileError NewFile::Finish()
{
    if (handle_ == -1)
        return FileErrorNumber(kErrPathFileAccess);
    // No file-system flush is open to a user here: each file goes to disk as
    // it is finished (see SyncFileSystem).
    DWORD err = ::FlushFileBuffers(Handle(handle_)) ? ERROR_SUCCESS : ::GetLastError();
    if (!::CloseHandle(Handle(handle_)) && err == ERROR_SUCCESS)
        err = ::GetLastError();
    handle_ = -1;
    if (err != ERROR_SUCCESS) {
        (void)::DeleteFileW(win32::Wide(path_).c_str());
        return FileErrorFromSystem(static_cast<int>(err), path_);
    }
    return {};
}

} // namespace vex::platform
