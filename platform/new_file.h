#pragma once
#include "file_errors.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vex::platform {

// A file written from scratch: Create, Write as often as needed, then
// Finish. A file that is not finished is removed when the object goes, so
// no partial file stays. Create refuses to follow a symbolic link or to
// reuse an existing name. Finish starts the writing to disk; a flush of the
// file system (SyncFileSystem) completes it, one flush for many files.
class NewFile {
public:
    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile();

    // The file gets the folder's default permissions for a new file, or,
    // with `unixPermissions` (the bits a zip entry made on a Unix system
    // carries), those bits as far as the default lets them (the user's
    // file-creation mask applies, as to any new file), never set-id or
    // sticky bits, and always readable by its owner, who must read it back.
    FileError Create(const std::string& path, std::optional<unsigned> unixPermissions = std::nullopt);
    FileError Write(const void* data, std::size_t size);
    // Closes the file, which stays, and starts its writing to disk.
    FileError Finish();

private:
    // The open file: a descriptor, or a handle where the system gives those
    // (-1 is "none" for both).
    std::intptr_t handle_ = -1;
    std::string path_;
};

} // namespace vex::platform
