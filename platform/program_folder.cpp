/*
 * Gives the executable's folder, or "." when the system cannot name it.
 */
#include "program_folder.h"

namespace vex::platform {

std::string ProgramFolder()
{
    return FindProgramFolder().value_or(".");
}

} // namespace vex::platform
