#pragma once
#include <string>

namespace vex::platform {

// Replaces the whole content of the file at `path` with `bytes` so that a
// crash at any moment leaves either the old file or the new one, never a
// mix: the bytes go to a fresh file beside it, are flushed to the disk and
// the fresh file is renamed over the old one. An existing file keeps its
// permission bits, and its owner and group where this process may set
// them.
// Refused, before anything changes:
// - a file this user may not write itself (rights on its folder alone do
//   not do), or one that nobody may write;
// - a symbolic link that leads out of its own folder. A link to a file in
//   the same folder is followed: that file is replaced and the link stays.
// False when refused or when anything fails; the old file is then untouched
// and no stray file is left behind.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);

} // namespace vex::platform
