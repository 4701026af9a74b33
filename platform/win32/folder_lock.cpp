#include "folder_lock.h"

#include "case_insensitive_path.h"
#include "wide_text.h"

#include <windows.h>

namespace vex::platform {

FolderLock::FolderLock(const std::string& folder, const std::string& lockName)
{
    const std::string name = JoinPath(folder, "." + lockName + ".lock");
    // Read access is enough to lock, so a suite the user may only read is
    // no obstacle once the file is there; others may open it too (they meet
    // its lock, not a sharing violation), never through a link planted
    // under its name. Without security attributes asking for it, the
    // handle is not inherited by the programs started.
    const HANDLE h = ::CreateFileW(win32::Wide(name).c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                   FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error_ = FileErrorFromSystem(static_cast<int>(::GetLastError()), name);
        return;
    }
    OVERLAPPED at{};
    if (::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        handle_ = reinterpret_cast<std::intptr_t>(h);
        state_ = State::Acquired;
        return;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING)
        state_ = State::HeldByOther;
    else
        error_ = FileErrorFromSystem(static_cast<int>(error), name);
    ::CloseHandle(h);
}

FolderLock::~FolderLock()
{
    if (handle_ != -1)
        ::CloseHandle(reinterpret_cast<HANDLE>(handle_)); // closing the handle ends its lock
}

} // namespace vex::platform
