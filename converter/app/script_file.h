#pragma once
#include <fstream>
#include <string>

namespace vex {

// Opens the script file of --script for reading. Returns an empty text, or
// the system's reason why it cannot be read ("No such file or directory",
// "Permission denied", "Is a directory").
std::string OpenScriptFile(const std::string& path, std::ifstream& in);

} // namespace vex
