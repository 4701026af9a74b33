#pragma once
#include <string>

namespace vex::platform {

// The user's regional settings for numbers, as the system keeps them: either
// the symbols themselves (a system where the user sets them one by one) or
// the name of the locale whose symbols apply.
struct UserNumberLocale {
    // The locale that governs numbers: on POSIX systems the first of LC_ALL,
    // LC_NUMERIC and LANG that is set and not empty, else "C".
    std::string name;
    // The user's own decimal and digit-grouping symbols (UTF-8), where the
    // system gives them; empty when the locale's name is all it gives.
    std::string decimal;
    std::string group;
};

UserNumberLocale UserNumberLocaleOfThisRun();

} // namespace vex::platform
