#pragma once
#include "file_errors.h"

#include <string>

namespace vex::platform {

// Replaces the whole content of the file at `path` with `bytes` so that a
// crash at any moment leaves either the old file or the new one, never a
// mix: the bytes go to a fresh file beside it, are flushed to the disk and
// the fresh file is renamed over the old one. An existing file keeps its
// permission bits, and its owner and group where this process may set
// them.
// Refused ("Permission denied"), before anything changes:
// - a file this user may not write itself (rights on its folder alone do
//   not do), or one that nobody may write;
// - a symbolic link that leads out of its own folder. A link to a file in
//   the same folder is followed: that file is replaced and the link stays.
// The error of the step that failed ("Disk full", ...) when refused or when
// anything fails; the old file is then untouched and no stray file is left
// behind.
[[nodiscard]] FileError ReplaceFileAtomically(const std::string& path, const std::string& bytes);

// Whether ReplaceFileAtomically would refuse `path` as it is now, and why;
// changes nothing. Lets a caller refuse before it prepares anything. When
// `written` is given, it receives the file a replacement would write: the
// path, or the file in the same folder that a link there names.
[[nodiscard]] FileError CheckReplaceable(const std::string& path, std::string* written = nullptr);

// Creates the file at `path` with `bytes`, never replacing anything at that
// name (also a link to nowhere): the bytes go to a fresh file beside it,
// are flushed to the disk, and the file is then linked under its name, so
// the name shows the whole file or nothing, even after a kill. "File
// already exists" when the name is taken.
[[nodiscard]] FileError CreateFileAtomically(const std::string& path, const std::string& bytes);

// Removes what writers of `path` that were killed before their rename left
// behind: their temporary files beside it. Call it only while holding the
// file's FileWriteLock, or a live writer's temporary file goes too.
void RemoveWriteLeftovers(const std::string& path);

} // namespace vex::platform
