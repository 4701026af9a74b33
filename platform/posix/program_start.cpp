#include "program_start.h"

namespace vex::platform {

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

// Streams carry bytes here already.
void UseBinaryStandardStreams() {}

} // namespace vex::platform
