/*
 * Reads a file's modification time and turns it into local-time nanoseconds counted from 30
 * December 1899.
 */
#include "file_time.h"

#include <sys/stat.h>

#include <ctime>

namespace vex::platform {

namespace {
// Days from 30 December 1899 to 1 January 1970.
constexpr std::int64_t kDays1899To1970 = 25569;
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
} // namespace

std::optional<FileTime> ModificationTime(const std::string& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileTime{static_cast<std::int64_t>(st.st_mtim.tv_sec), static_cast<std::int32_t>(st.st_mtim.tv_nsec)};
}

std::int64_t LocalNanosecondsSince1899(const FileTime& t)
{
    const std::time_t secs = static_cast<std::time_t>(t.seconds);
    std::tm local{};
    std::int64_t offset = 0;
    // If the conversion fails, the offset stays zero and the time counts as UTC.
    if (::localtime_r(&secs, &local))
        offset = local.tm_gmtoff;
    // Example: 0 s with a +3600 offset gives 3600 + 2,209,161,600 = 2,209,165,200 s.
    const std::int64_t localSeconds = t.seconds + offset + kDays1899To1970 * 86400;
    return localSeconds * kNanosPerSecond + t.nanoseconds;
}

} // namespace vex::platform
