#pragma once
#include <string>

namespace vex::platform {

// A failed file operation as the suite's messages report it: the error
// number and description of the Windows file layer, so that the texts and
// the "application is locked" handling (number 70) stay the same on every
// platform. Number 0 means success.
struct [[nodiscard]] FileError {
    int number = 0;
    std::string description;
    // What happened, in words for a message, where the step that failed
    // knows more than the number says: "the file is read-only", "the folder
    // /x is read-only", "a link stands in place of its lock file /x/.f.lock",
    // or the system's own text. Empty where the description says it all.
    std::string cause;
    // The file is only busy: another writer holds it, and a later try may
    // succeed.
    bool busy = false;

    explicit operator bool() const { return number != 0; }
};

inline constexpr int kErrPermissionDenied = 70;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrPathNotFound = 76;
inline constexpr int kErrDiskFull = 61;
inline constexpr int kErrDeviceIo = 57;
inline constexpr int kErrPathFileAccess = 75;
inline constexpr int kErrFileAlreadyExists = 58;

// The error for a system error code met while working on `path`. A missing
// entry is "File not found" when its folder exists and "Path not found"
// when the folder itself is missing. Its cause is the system's text.
FileError FileErrorFromSystem(int code, const std::string& path);

// The error with that number and its fixed description.
FileError FileErrorNumber(int number);

// `error` with `cause` as what happened.
FileError WithCause(FileError error, std::string cause);

} // namespace vex::platform
