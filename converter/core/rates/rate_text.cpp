/*
 * Checks a rate text first by its characters, then by parsing it as a double and narrowing it to
 * float.
 */
#include "rate_text.h"

#include "private_profile.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vex {

bool IsRateText(std::string_view text)
{
    // A longer text would come back cut short from the settings file.
    if (text.size() > platform::kProfileBufferSize - 1)
        return false;
    bool digit = false, point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    if (!digit)
        return false;
    double v = 0;
    // A text of several hundred digits is out of range for double and is refused here.
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc{} || stop != text.data() + text.size())
        return false;
    const auto single = static_cast<float>(v);
    // float's min is its smallest normal value, so "0", "0.0" and subnormal results such as 1e-40
    // are all refused.
    return std::isfinite(single) && single >= std::numeric_limits<float>::min();
}

} // namespace vex
