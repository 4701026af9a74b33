#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace vex::platform {

// A file time: seconds and nanoseconds since 1 January 1970 UTC.
struct FileTime {
    std::int64_t seconds = 0;
    std::int32_t nanoseconds = 0;

    friend auto operator<=>(const FileTime&, const FileTime&) = default;
};

// The file's last-modification time (symbolic links followed); nothing when
// it cannot be read.
std::optional<FileTime> ModificationTime(const std::string& path);

// Nanoseconds from 30 December 1899 00:00 to the given time read on the
// local clock (with the offset, daylight saving included, in force then).
std::int64_t LocalNanosecondsSince1899(const FileTime& t);

} // namespace vex::platform
