#include "file_errors.h"

namespace vex::platform {

FileError FileErrorNumber(int number)
{
    switch (number) {
    case 0: return {};
    case kErrPermissionDenied: return {number, "Permission denied"};
    case kErrFileNotFound: return {number, "File not found"};
    case kErrPathNotFound: return {number, "Path not found"};
    case kErrDiskFull: return {number, "Disk full"};
    case kErrDeviceIo: return {number, "Device I/O error"};
    case kErrFileAlreadyExists: return {number, "File already exists"};
    default: return {kErrPathFileAccess, "Path/File access error"};
    }
}

} // namespace vex::platform
