#include "file_stamp.h"

#include "case_insensitive_path.h"
#include "file_time.h"

namespace vex::launcher {

namespace {
// One stamp unit: a day / 10000 = 8.64 s.
constexpr std::int64_t kNanosPerUnit = 8'640'000'000;
} // namespace

std::int64_t StampOfLocalTime(std::int64_t ns)
{
    // Rounded down, also before 1899, in whole integers so that a time on a
    // unit boundary is never pushed to the unit below.
    std::int64_t q = ns / kNanosPerUnit;
    if (ns % kNanosPerUnit < 0)
        --q;
    return q;
}

std::int64_t FileStamp(const std::string& path)
{
    const auto time = platform::ModificationTime(platform::ResolveNoCase(path));
    if (!time)
        return 0;
    return StampOfLocalTime(platform::LocalNanosecondsSince1899(*time));
}

} // namespace vex::launcher
