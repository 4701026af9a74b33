/*
 * Builds the suite lock on the case-resolved folder, with the product name as its name.
 */
#include "suite_lock.h"

#include "case_insensitive_path.h"
#include "launcher_state.h"

namespace vex::launcher {

SuiteLock::SuiteLock(const std::string& baseFolder)
    : platform::FolderLock(platform::ResolveNoCase(baseFolder), kProductName)
{
}

} // namespace vex::launcher
