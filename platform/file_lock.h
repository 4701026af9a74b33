#pragma once
#include "file_errors.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace vex::platform {

// Writers of one file take turns: each holds an advisory lock on a lock
// file beside it (the hidden name "." + the file's name + ".lock" in the
// same folder) for its read-modify-write, and only for that. The lock file
// is created on first use and stays; removing it would let two writers lock
// two different files of that name.
//
// The lock is between open lock files, not between processes: two threads
// of one program wait for each other as two programs do. It ends when the
// object goes, and with the process that holds it, so a killed writer
// never blocks the others.
class FileWriteLock {
public:
    explicit FileWriteLock(std::string file);
    FileWriteLock(const FileWriteLock&) = delete;
    FileWriteLock& operator=(const FileWriteLock&) = delete;
    ~FileWriteLock();

    // Waits at most `wait` for the other writers of the file, or until
    // `cancel` (when given) is set. A lock still held by another writer then
    // is "Permission denied", as a file locked by another program is, and
    // busy: "the file is in use by another program". A lock file that cannot
    // be opened gives the error of the open, with its cause: "the folder /x
    // is read-only", "a link (a folder, something other than a file) stands
    // in place of its lock file /x/.f.lock".
    [[nodiscard]] FileError Acquire(std::chrono::milliseconds wait, const std::atomic<bool>* cancel = nullptr);
    void Release();
    bool Held() const { return handle_ != -1; }

    // The lock file of `file`.
    static std::string LockFileOf(const std::string& file);

    // The error of a lock still held by another writer.
    static FileError Busy();

private:
    std::string file_;
    // The open lock file: a descriptor, or a handle where the system gives
    // those; -1: none.
    std::intptr_t handle_ = -1;
};

} // namespace vex::platform
