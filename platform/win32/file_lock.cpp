#include "file_lock.h"

#include "case_insensitive_path.h"
#include "utf8_path.h"
#include "wide_text.h"

#include <windows.h>

#include <algorithm>
#include <thread>

namespace vex::platform {

namespace {

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// What stands at `name` and keeps it from being a lock file, in words;
// empty when it is a plain file or nothing.
std::string InPlaceOfLockFile(DWORD attributes, const std::string& name)
{
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {};
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return "a link stands in place of its lock file " + PathForPeople(name);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return "a folder stands in place of its lock file " + PathForPeople(name);
    if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0)
        return "something other than a file stands in place of its lock file " + PathForPeople(name);
    return {};
}

// Why the lock file `name` could not be opened (`code`), in words.
FileError OpenFailure(DWORD code, const std::string& name)
{
    const FileError error = FileErrorFromSystem(static_cast<int>(code), name);
    const std::string folder = PathForPeople(ParentFolder(name));
    switch (code) {
    case ERROR_PATH_NOT_FOUND: return WithCause(error, "the folder " + folder + " does not exist");
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: {
        const DWORD attributes = ::GetFileAttributesW(win32::Wide(name).c_str());
        if (const std::string what = InPlaceOfLockFile(attributes, name); !what.empty())
            return WithCause(error, what);
        if (attributes != INVALID_FILE_ATTRIBUTES)
            return WithCause(error, "its lock file " + PathForPeople(name) + " may not be opened");
        return WithCause(error, "the folder " + folder + " is read-only");
    }
    default: return error;
    }
}

} // namespace

FileError FileWriteLock::Acquire(std::chrono::milliseconds wait, const std::atomic<bool>* cancel)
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
        return OpenFailure(::GetLastError(), name);
    // A link opened as itself is no lock file that other writers share.
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileInformationByHandle(h, &info)) {
        if (const std::string what = InPlaceOfLockFile(info.dwFileAttributes, name); !what.empty()) {
            ::CloseHandle(h);
            return WithCause(FileErrorNumber(kErrPathFileAccess), what);
        }
    }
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
        if (now >= deadline || (cancel && *cancel)) {
            ::CloseHandle(h);
            return Busy();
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
