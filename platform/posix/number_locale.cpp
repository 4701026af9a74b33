#include "number_locale.h"

#include <cstdlib>

namespace vex::platform {

UserNumberLocale UserNumberLocaleOfThisRun()
{
    // The precedence of locale(7) for the numeric category.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return {value, {}, {}};
    }
    return {"C", {}, {}};
}

} // namespace vex::platform
