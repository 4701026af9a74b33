#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>

namespace vex {

// The longest script line taken, without its line end: a script is typed
// by people, and a longer line is a bad line rather than a reason to read
// without bound.
inline constexpr std::size_t kScriptLineLimit = 64 * 1024;

// One step of reading a script: a line (without LF and a trailing CR), the
// end of the script, a line beyond kScriptLineLimit, or a failure of the
// read itself with the system's reason.
struct ScriptRead {
    enum class Kind { Line, End, TooLong, Failed };
    Kind kind = Kind::End;
    std::string reason; // Failed: why the script could not be read
};

// Reads the next line of `in` into `line`. Reading stops at the limit, so a
// line without end costs no more memory than the limit; a read error of the
// stream (a file stream throws it) is returned, not mistaken for the end.
ScriptRead ReadScriptLine(std::istream& in, std::string& line);

} // namespace vex
