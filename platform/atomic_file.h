#pragma once
#include <string>

namespace vex::platform {

// Replaces the whole content of the file at `path` with `bytes` so that a
// crash at any moment leaves either the old file or the new one, never a
// mix: the bytes go to a fresh file beside it, are flushed to the disk and
// the fresh file is renamed over the old one. A symbolic link is followed,
// so the file it names is replaced and the link stays. An existing file
// keeps its permission bits. False when anything fails; the old file is
// then untouched and no stray file is left behind.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);

} // namespace vex::platform
