#pragma once
#include "file_errors.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vex::platform {

// Small file-system actions with the error numbers of file_errors.h.

bool FileExists(const std::string& path);   // a file (not a folder); links followed
bool FolderExists(const std::string& path); // a folder; links followed
FileError CreateFolder(const std::string& path); // one level; an existing folder is fine
// An existing folder in which this process may create and remove files (as
// the system's access rules decide, not only the folder's own marks).
bool FolderMayBeWritten(const std::string& path);
FileError DeleteFile(const std::string& path);   // a file or a link, never a folder

// The system's text for why `path` cannot be read as a file: a folder, a
// missing name, no access; opening never waits (a pipe without a writer).
// When the system finds nothing wrong, its text for an input/output error:
// the caller asks only after a read failed.
std::string WhyNotReadableFile(const std::string& path);

// Which file a path names at this moment (its device and file number), to
// tell whether a name still holds the same file after a step; nothing when
// the path names none.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    bool operator==(const FileId&) const = default;
};
std::optional<FileId> IdentifyFile(const std::string& path);

// Whether the system marks the file as one a folder listing leaves out: the
// hidden or system attribute where files carry them (on POSIX a leading dot
// is the only mark, and the name shows it).
bool IsHiddenOrSystemFile(const std::string& path);

// Lets the owner write the file (read-only, hidden and system attributes
// have no other counterpart here). Errors are ignored; links are left alone.
void MakeWritable(const std::string& path);

// Gives `file` the permission bits of `replaced`, the file it is about to
// replace (never set-id or sticky bits), so that a program stays
// executable and a private file private. Nothing changes when `replaced`
// is no regular file; errors are ignored (the file then keeps its own).
void TakePermissionsOf(const std::string& file, const std::string& replaced);

// Lets the file be executed wherever it may be read (owner, group,
// others). Errors are ignored; links are left alone.
void MakeExecutable(const std::string& path);

// Flushes a folder's entries (renames and new files) to disk.
void SyncFolder(const std::string& path);

// Flushes everything written to the file system that holds `path`: one
// flush for many files. Fails with the file error of the flush.
FileError SyncFileSystem(const std::string& path);

} // namespace vex::platform
