/*
 * Converts dates to whole days counted from 30 December 1899. For example, 1 January 1900 gives 2
 * and the origin itself gives 0.
 */
#include "day_number.h"

#include <chrono>
#include <ctime>

namespace vex {

long DayNumber(int year, unsigned month, unsigned day)
{
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    const sys_days origin{std::chrono::year{1899} / December / 30};
    return static_cast<long>((date - origin).count());
}

long TodayDayNumber()
{
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // When the local time cannot be found, the result is 0, the day number of the origin itself.
    if (local == nullptr)
        return 0;
    return DayNumber(local->tm_year + 1900, static_cast<unsigned>(local->tm_mon + 1),
                     static_cast<unsigned>(local->tm_mday));
}

} // namespace vex
