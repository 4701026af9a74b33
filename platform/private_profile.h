#pragma once
#include "file_errors.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

// Settings files in the classic "private profile" form:
//
//   [Section]
//   Key=Value
//
// Both programs keep their settings in such files and other tools edit them
// too, so the reader follows the classic rules and the writer changes only
// the one line it must.
namespace vex::platform {

// The classic read call fills a buffer of this many characters, the last of
// which ends the text: at most kProfileBufferSize - 1 characters come back.
inline constexpr std::size_t kProfileBufferSize = 255;

// The value of `key` in `section` of `file`, or "" when the file, the
// section or the key is missing. Values come back as the file's bytes.
// - A UTF-8 byte-order mark at the start of the file is no part of its
//   first line.
// - CR LF, LF and a lone CR all end a line. Blanks are space, tab,
//   vertical tab, form feed and Ctrl-Z (0x1A).
// - A line whose first non-blank character is '[' and that holds a ']' is
//   a section header; the section's name is what stands between the first
//   '[' and the last ']', so "[T]]" names "T]". A '[' that is never closed
//   starts an ordinary line of the section above.
// - Every other non-blank line is a key: its name is what stands before the
//   first '=', its value what follows it. A line starting with ';' is no
//   exception: its key's name starts with ';'.
// - Keys before the first header belong to the section whose name is
//   empty. A header with an empty name starts a section that no name
//   reaches.
// - Section and key names match without regard to (ASCII) case, and are
//   trimmed of surrounding blanks on both sides; inner blanks must match.
// - When the file repeats a section, only the first counts; when a section
//   repeats a key, only the first counts.
// - The value is trimmed of surrounding blanks; then one matching pair of
//   enclosing ' or " quotation marks is removed (an unbalanced quote
//   stays). At most kProfileBufferSize - 1 characters come back, where a
//   valid UTF-8 sequence is one character and any other byte one too.
// - Only a regular file of at most 16 MiB is read; anything else (a pipe, a
//   device, a larger file) reads as if the key were absent.
std::string ReadPrivateProfileString(const std::string& section, const std::string& key,
                                     const std::string& file);

// Sets `key` in `section` of `file` to `value`, reading the file as
// ReadPrivateProfileString does, so that the line changed is the line read.
// - The first matching key line is rewritten as "Key=value" (the key's
//   spelling in the file is kept); a missing key is added at the end of its
//   section, a missing section at the end of the file, a missing file is
//   created (its folder must exist). Every other line stays byte for byte,
//   and so does a byte-order mark.
// - The file is replaced atomically (see ReplaceFileAtomically), so a crash
//   never leaves it half written, and a file this user may not write, or a
//   link to a file in another folder, is left alone.
// - Writers of one file take turns (FileWriteLock): the read, the change
//   and the replace run while no other writer of the file runs, so two
//   programs writing at once lose none of each other's keys. Temporary
//   files of killed writers are removed then, and only then.
// - Refused (false, file untouched): a value or name holding CR or LF, a
//   name holding '=', '[' or ']' or starting with ';', or an empty name;
//   such text could otherwise inject keys or sections. Refused too: a file
//   the reader would not read (not a regular file, larger than 16 MiB).
// True when the file now holds the value.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file);

// How long a write waits for the other writers of its file.
inline constexpr std::chrono::milliseconds kProfileLockWait{10000};

struct ProfileEntry {
    std::string key;
    std::string value;
};

// Sets several keys of one section in one write, as the write above sets
// one, in the order given: the file shows all of them or none. The error
// of the write, or the reason it was refused, with its cause; another
// writer that holds the file longer than `lockWait`, or until `cancel` is
// set, gives a busy "Permission denied" (FileWriteLock::Acquire).
[[nodiscard]] FileError WritePrivateProfileStrings(const std::string& section, const std::vector<ProfileEntry>& entries,
                                                   const std::string& file,
                                                   std::chrono::milliseconds lockWait = kProfileLockWait,
                                                   const std::atomic<bool>* cancel = nullptr);

} // namespace vex::platform
