#include "file_errors.h"

#include <sys/stat.h>

#include <cerrno>

namespace vex::platform {

namespace {

bool ParentFolderExists(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const std::string parent = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    struct stat st{};
    return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

FileError FileErrorFromSystem(int code, const std::string& path)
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
        return FileErrorNumber(ParentFolderExists(path) ? kErrFileNotFound : kErrPathNotFound);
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

} // namespace vex::platform
