#pragma once

namespace vex {

// Whole days since 30 December 1899: the day number of the rate date.
long DayNumber(int year, unsigned month, unsigned day);

// Today's day number by the local calendar.
long TodayDayNumber();

} // namespace vex
