#include "script_line.h"

#include <cctype>

namespace vex {

namespace {

// A whole number in [lo, hi] from the rest of a line, or -1.
int Number(const std::string& arg, int lo, int hi)
{
    if (arg.empty() || arg.size() > 3)
        return -1;
    for (char c : arg)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return -1;
    const int n = std::stoi(arg);
    return n >= lo && n <= hi ? n : -1;
}

} // namespace

ParsedLine ParseLine(const std::string& line)
{
    ParsedLine p;
    // Blank lines (also of blanks and tabs only) and comments are skipped.
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#')
        return p;
    p.kind = ParsedLine::Kind::Bad;
    const size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string arg = space == std::string::npos ? std::string() : line.substr(space + 1);
    for (const ScriptCommand& c : ScriptCommands()) {
        if (c.word != word)
            continue;
        switch (c.argument) {
        case ScriptArgument::None:
            if (!arg.empty())
                return p;
            break;
        case ScriptArgument::Number:
            p.args.number = Number(arg, c.lo, c.hi);
            if (p.args.number < 0)
                return p;
            break;
        case ScriptArgument::Text:
            p.args.text = arg;
            break;
        }
        p.kind = ParsedLine::Kind::Command;
        p.command = &c;
        return p;
    }
    return p;
}

} // namespace vex
