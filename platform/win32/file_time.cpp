#include "file_time.h"

#include "wide_text.h"

#include <windows.h>

namespace vex::platform {

namespace {
// 100-nanosecond ticks from 1 January 1601 (the system's file-time origin)
// to 1 January 1970, and days from 30 December 1899 to 1 January 1970.
constexpr std::int64_t kTicks1601To1970 = 116444736000000000;
constexpr std::int64_t kDays1899To1970 = 25569;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

std::int64_t Ticks(const FILETIME& t)
{
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
}

FILETIME FromTicks(std::int64_t ticks)
{
    const auto u = static_cast<std::uint64_t>(ticks);
    return FILETIME{static_cast<DWORD>(u & 0xFFFFFFFFu), static_cast<DWORD>(u >> 32)};
}

// The local clock's offset from UTC, in ticks, at the time `utcTicks`: with
// the daylight-saving rule in force then, not the one in force today.
std::int64_t LocalOffsetTicks(std::int64_t utcTicks)
{
    const FILETIME utc = FromTicks(utcTicks);
    SYSTEMTIME utcParts{};
    SYSTEMTIME localParts{};
    FILETIME local{};
    if (!::FileTimeToSystemTime(&utc, &utcParts) ||
        !::SystemTimeToTzSpecificLocalTime(nullptr, &utcParts, &localParts) ||
        !::SystemTimeToFileTime(&localParts, &local))
        return 0;
    // Both sides dropped the same sub-millisecond part: the difference is
    // exactly the offset.
    FILETIME utcWhole{};
    if (!::SystemTimeToFileTime(&utcParts, &utcWhole))
        return 0;
    return Ticks(local) - Ticks(utcWhole);
}

} // namespace

std::optional<FileTime> ModificationTime(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(win32::Wide(path).c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    const std::int64_t ticks = Ticks(data.ftLastWriteTime) - kTicks1601To1970;
    std::int64_t seconds = ticks / kTicksPerSecond;
    std::int64_t rest = ticks % kTicksPerSecond;
    if (rest < 0) {
        rest += kTicksPerSecond;
        --seconds;
    }
    return FileTime{seconds, static_cast<std::int32_t>(rest * 100)};
}

std::int64_t LocalNanosecondsSince1899(const FileTime& t)
{
    const std::int64_t utcTicks = t.seconds * kTicksPerSecond + t.nanoseconds / 100 + kTicks1601To1970;
    const std::int64_t offsetSeconds = LocalOffsetTicks(utcTicks) / kTicksPerSecond;
    const std::int64_t localSeconds = t.seconds + offsetSeconds + kDays1899To1970 * 86400;
    return localSeconds * kNanosPerSecond + t.nanoseconds;
}

} // namespace vex::platform
