#pragma once
#include <string>
#include <vector>

namespace vex {

// The command line of vexAEROMATE.
struct Options {
    bool help = false;
    bool version = false;
    bool haveScript = false;
    std::string script; // "-" is standard input
    std::string locale; // empty: the user's
    std::string folder; // empty: decided by the settings folder rules
};

struct ParsedOptions {
    Options options;
    std::string error; // empty when the command line is good
};

// Reads the arguments after the program name. --help and --version end the
// reading (what follows them is not looked at); a later value of an option
// replaces an earlier one.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

extern const char* const kUsage;

} // namespace vex
