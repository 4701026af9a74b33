#include "command_line.h"

namespace vex::platform {

std::string QuoteArgument(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as escapes only before a quotation mark.
        out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    // Before the closing mark every backslash is doubled, so none escapes it.
    out.append(backslashes * 2, '\\');
    out += '"';
    return out;
}

std::optional<std::string> CommandLineFor(const std::string& program, const std::vector<std::string>& arguments)
{
    if (program.find('"') != std::string::npos)
        return std::nullopt;
    std::string line = "\"" + program + "\"";
    for (const std::string& argument : arguments)
        line += " " + QuoteArgument(argument);
    return line;
}

} // namespace vex::platform
