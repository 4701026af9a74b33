#include "script_line.h"

#include <cctype>

namespace vex {

namespace {

bool AllDigits(const std::string& text)
{
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return !text.empty();
}

// A whole number in [lo, hi] from the rest of a line, or -1 with the reason.
int Number(const std::string& arg, int lo, int hi, std::string& why)
{
    const std::string range = std::to_string(lo) + "-" + std::to_string(hi);
    if (arg.empty()) {
        why = "number " + range + " missing";
        return -1;
    }
    const size_t end = arg.find_last_not_of(" \t");
    if (end != std::string::npos && end + 1 < arg.size() && AllDigits(arg.substr(0, end + 1))) {
        why = "trailing blank";
        return -1;
    }
    if (!AllDigits(arg)) {
        why = "not a number " + range;
        return -1;
    }
    // More than three digits are out of every range, even with leading zeros.
    const int n = arg.size() > 3 ? hi + 1 : std::stoi(arg);
    if (n < lo || n > hi) {
        why = "number out of range " + range;
        return -1;
    }
    return n;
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
            if (!arg.empty()) {
                p.why = arg.find_first_not_of(" \t") == std::string::npos ? "trailing blank" : "no argument expected";
                return p;
            }
            break;
        case ScriptArgument::Number:
            p.args.number = Number(arg, c.lo, c.hi, p.why);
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
    p.why = "unknown word";
    return p;
}

} // namespace vex
