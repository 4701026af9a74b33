/*
 * Turns a system error number for a path into the program's file error, with the system's text for
 * that number attached as its cause; zero means no error.
 */
#include "file_errors.h"

#include "case_insensitive_path.h"
#include "file_actions.h"

#include <cerrno>
#include <system_error>

namespace vex::platform {

namespace {

FileError Classified(int code, const std::string& path)
{
    switch (code) {
    case 0:
        return {};
    // Access and sharing failures: the locked-application message.
    case EACCES:
    case EPERM:
    case EBUSY:
    case ETXTBSY:
    case EROFS:
        return FileErrorNumber(kErrPermissionDenied);
    case ENOENT:
        // A missing name is told apart from a missing folder by checking the parent: for
        // /a/b/c.txt with /a/b present this gives kErrFileNotFound.
        return FileErrorNumber(FolderExists(ParentFolder(path)) ? kErrFileNotFound : kErrPathNotFound);
    case ENOTDIR:
        return FileErrorNumber(kErrPathNotFound);
    case ENOSPC:
    case EDQUOT:
        return FileErrorNumber(kErrDiskFull);
    case EIO:
        return FileErrorNumber(kErrDeviceIo);
    default:
        return FileErrorNumber(kErrPathFileAccess);
    }
}

} // namespace

FileError FileErrorFromSystem(int code, const std::string& path)
{
    if (code == 0)
        return {};
    return WithCause(Classified(code, path), std::generic_category().message(code));
}

} // namespace vex::platform
