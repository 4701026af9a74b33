#pragma once
#include <string>
#include <vector>

namespace vex::platform {

// The program's arguments after its own name, in UTF-8 whatever the
// system's code page: where main() receives them in a narrow code page
// they are taken from the system's wide command line instead.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Standard input, output and error pass bytes unchanged: no line end is
// translated, so a headless transcript is the same bytes on every system.
void UseBinaryStandardStreams();

} // namespace vex::platform
