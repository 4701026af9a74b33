#pragma once
#include "script_commands.h"

#include <string>

namespace vex {

// One script line read: skipped (blank or a comment), a command with its
// argument, or a bad line (an unknown word, a missing, surplus or
// out-of-range argument).
struct ParsedLine {
    enum class Kind { Skip, Command, Bad };
    Kind kind = Kind::Skip;
    const ScriptCommand* command = nullptr;
    ScriptArgs args;
    // Why a bad line is bad, in a few words ("unknown word", "number out of
    // range 1-18", "trailing blank", ...).
    std::string why;
};

// Reads one line (without its line end): the word is what stands before the
// first space, the argument everything after it.
ParsedLine ParseLine(const std::string& line);

} // namespace vex
