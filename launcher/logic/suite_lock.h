#pragma once
#include "folder_lock.h"

#include <string>

namespace vex::launcher {

// The lock that keeps two launchers from working on one suite folder at
// once, whatever environment each was started with (the per-user lock's
// place depends on it) and whichever spelling of the folder each was given:
// the lock of the folder itself, found without regard to case.
class SuiteLock : public platform::FolderLock {
public:
    explicit SuiteLock(const std::string& baseFolder);
};

} // namespace vex::launcher
