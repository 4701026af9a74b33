#pragma once
#include <cstdint>
#include <string>

namespace vex::launcher {

// A file's modification time on the local clock, as days since
// 30 December 1899 00:00 (the time of day as the fraction) times 10000,
// rounded down: one unit is 8.64 seconds. 0 when the time cannot be read,
// so such a file never counts as new. The name is found without regard to
// case.
std::int64_t FileStamp(const std::string& path);

// The stamp of a local time given in nanoseconds since 30 December 1899.
std::int64_t StampOfLocalTime(std::int64_t nanosecondsSince1899);

} // namespace vex::launcher
