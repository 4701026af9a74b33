/*
 * Holds the name of the file that the write lock guards, releases the lock when the object goes,
 * and supplies the lock-file name and the busy error.
 */
#include "file_lock.h"

#include "case_insensitive_path.h"

#include <utility>

namespace vex::platform {

FileWriteLock::FileWriteLock(std::string file) : file_(std::move(file)) {}

FileWriteLock::~FileWriteLock() { Release(); }

FileError FileWriteLock::Busy()
{
    FileError error = WithCause(FileErrorNumber(kErrPermissionDenied), "the file is in use by another program");
    // The busy flag tells callers that a later try may succeed, unlike other Permission denied
    // errors.
    error.busy = true;
    return error;
}

std::string FileWriteLock::LockFileOf(const std::string& file)
{
    std::size_t start = file.size();
    while (start > 0 && !IsPathSeparator(file[start - 1]))
        --start;
    // Example: /x/data.txt gives /x/.data.txt.lock, since the name after the last separator is
    // taken.
    return JoinPath(ParentFolder(file), "." + file.substr(start) + ".lock");
}

} // namespace vex::platform
