/*
 * Builds FileError values. A listed number gets its fixed description, and any other nonzero
 * number becomes the general access error. A cause can be attached afterwards.
 */
#include "file_errors.h"

#include <utility>

namespace vex::platform {

namespace {

FileError Numbered(int number, const char* description)
{
    FileError error;
    error.number = number;
    error.description = description;
    return error;
}

} // namespace

FileError FileErrorNumber(int number)
{
    switch (number) {
    // Zero gives an empty error, which tests false and so reads as success.
    case 0: return {};
    case kErrPermissionDenied: return Numbered(number, "Permission denied");
    case kErrFileNotFound: return Numbered(number, "File not found");
    case kErrPathNotFound: return Numbered(number, "Path not found");
    case kErrDiskFull: return Numbered(number, "Disk full");
    case kErrDeviceIo: return Numbered(number, "Device I/O error");
    case kErrFileAlreadyExists: return Numbered(number, "File already exists");
    // Example: number 5 is not listed, so the error carries 75 rather than 5.
    default: return Numbered(kErrPathFileAccess, "Path/File access error");
    }
}

FileError WithCause(FileError error, std::string cause)
{
    error.cause = std::move(cause);
    return error;
}

} // namespace vex::platform
