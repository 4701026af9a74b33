#include "file_lock.h"

#include "wide_text.h"

#include <windows.h>

#include <algorithm>
#include <thread>

namespace vex::platform {

namespace {
HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
} // namespace

FileError FileWriteLock::Acquire(std::chrono::milliseconds wait)
{
    if (handle_ != -1)
        return {};
    const std::string name = LockFileOf(file_);
    // Others may open it too (they wait for its lock, not for the file);
    // never through a link planted under its name.
    const HANDLE h = ::CreateFileW(win32::Wide(name).c_str(), GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                   FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return FileErrorFromSystem(static_cast<int>(::GetLastError()), name);
    // Tries without blocking and sleeps in between, so the wait has a bound
    // that no holder can stretch; the sleeps grow from 1 to 16 ms.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        OVERLAPPED at{};
        if (::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
            handle_ = reinterpret_cast<std::intptr_t>(h);
            return {};
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
            ::CloseHandle(h);
            return FileErrorFromSystem(static_cast<int>(error), name);
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            ::CloseHandle(h);
            return FileErrorNumber(kErrPermissionDenied);
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(16));
    }
}

void FileWriteLock::Release()
{
    if (handle_ == -1)
        return;
    ::CloseHandle(Handle(handle_)); // closing the handle ends its lock
    handle_ = -1;
}

} // namespace vex::platform
