#include "rate_text.h"

#include <charconv>
#include <cmath>

namespace vex {

bool IsRateText(std::string_view text)
{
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
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    return error == std::errc{} && stop == text.data() + text.size() && std::isfinite(v) && v > 0;
}

} // namespace vex
