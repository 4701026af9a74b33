#pragma once
#include <cstddef>
#include <string>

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
// which ends the text: at most kProfileBufferSize - 1 characters (UTF-8
// characters, never a part of one) come back.
inline constexpr std::size_t kProfileBufferSize = 255;

// The value of `key` in `section` of `file`, or "" when the file, the
// section or the key is missing.
// - Section and key names match without regard to (ASCII) case, and are
//   trimmed of surrounding blanks on both sides; inner blanks must match.
// - When the file repeats a section, only the first counts; when a section
//   repeats a key, only the first counts.
// - The value is trimmed of surrounding blanks; then one matching pair of
//   enclosing ' or " quotation marks is removed (an unbalanced quote stays).
// - CR LF, LF and a lone CR all end a line. Lines starting with ';' are
//   comments.
std::string ReadPrivateProfileString(const std::string& section, const std::string& key,
                                     const std::string& file);

// Sets `key` in `section` of `file` to `value`.
// - The first matching key line is rewritten as "Key=value" (the key's
//   spelling in the file is kept); a missing key is added at the end of its
//   section, a missing section at the end of the file, a missing file is
//   created (its folder must exist). Every other line stays byte for byte.
// - The file is replaced atomically, so a crash never leaves it half written.
// - Refused (false, file untouched): a value or name holding CR or LF, a
//   name holding '=', '[' or ']' or starting with ';', or an empty name;
//   such text could otherwise inject keys or sections.
// True when the file now holds the value.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file);

} // namespace vex::platform
