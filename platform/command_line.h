#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vex::platform {

// A program's command line as a Windows program's start-up code splits it
// again into its arguments (the rule of CommandLineToArgvW and the C
// runtime): every argument comes back exactly as given, however many
// blanks, quotation marks or backslashes it holds, and none can add another.

// One argument: as it is when it holds no blank and no quotation mark and
// is not empty; otherwise in quotation marks, with each quotation mark and
// each run of backslashes before a quotation mark (or before the closing
// mark) escaped by backslashes.
std::string QuoteArgument(const std::string& argument);

// The program in quotation marks (the first word of a command line knows no
// escapes), then each argument quoted, one blank between them. Nothing for a
// program name that holds a quotation mark, which no file name may hold and
// which would end the first word early.
std::optional<std::string> CommandLineFor(const std::string& program, const std::vector<std::string>& arguments);

} // namespace vex::platform
