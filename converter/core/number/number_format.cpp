/*
 * Turns a double into text by a regional pattern: ParsePattern reduces the pattern to grouping,
 * decimal point and digit counts, ToDecimalDigits gives the number's 15 significant digits, and
 * FormatNumber lays those out in fixed notation, rounds on the digit string with Increment, pads
 * or trims to the pattern's counts and puts in the regional symbols. Rounding works on the decimal
 * digits rather than on the double, so it follows the number's shown form.
 */
#include "number_format.h"

#include "number_text.h"

#include <algorithm>
#include <cmath>

namespace vex {

namespace {

struct Pattern {
    bool group = false;
    bool point = false;
    int minWhole = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
};

// Only a ',' before the point and the '0's and '#'s are counted; any other character is ignored.
// Example: "#,#0.0##" gives group and point, minWhole 1, minDecimals 1, maxDecimals 3.
Pattern ParsePattern(std::string_view p)
{
    Pattern out;
    const size_t dot = p.find('.');
    const std::string_view whole = p.substr(0, dot);
    out.group = whole.find(',') != std::string_view::npos;
    out.minWhole = static_cast<int>(std::count(whole.begin(), whole.end(), '0'));
    if (dot != std::string_view::npos) {
        out.point = true;
        const std::string_view dec = p.substr(dot + 1);
        out.minDecimals = static_cast<int>(std::count(dec.begin(), dec.end(), '0'));
        out.maxDecimals = static_cast<int>(std::count(dec.begin(), dec.end(), '0') + std::count(dec.begin(), dec.end(), '#'));
    }
    return out;
}

// Adds one unit in the last place of a digit string; returns true when the
// carry runs out of the front (999 -> 000 + carry).
bool Increment(std::string& digits)
{
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

} // namespace

std::string FormatNumber(double value, std::string_view pattern, const Regional& r)
{
    const Pattern pat = ParsePattern(pattern);
    // An infinite or NaN value is formatted as zero.
    if (!std::isfinite(value))
        value = 0;
    const DecimalDigits d = ToDecimalDigits(value, 15);

    // Whole and decimal digits of |value| in fixed notation, exactly as the
    // 15 significant digits show them.
    std::string whole, frac;
    if (value != 0) {
        const int e = d.exponent;
        if (e >= 0) {
            const size_t n = static_cast<size_t>(e) + 1;
            if (d.digits.size() <= n) {
                whole = d.digits + std::string(n - d.digits.size(), '0');
            } else {
                whole = d.digits.substr(0, n);
                frac = d.digits.substr(n);
            }
        } else {
            // Example: 0.0123 has exponent -2, so frac is one zero followed by the digits "123…".
            frac = std::string(static_cast<size_t>(-e - 1), '0') + d.digits;
        }
    }

    // Round half away from zero to the pattern's largest number of decimals.
    const size_t keep = static_cast<size_t>(pat.maxDecimals);
    if (frac.size() > keep) {
        const bool up = frac[keep] >= '5';
        frac.resize(keep);
        // The carry runs through whole and decimal digits together: 9.996 with "0.00" gives "999"
        // + 1 = "1000", split back as whole "10" and frac "00".
        if (up) {
            std::string all = whole + frac;
            if (Increment(all))
                all.insert(all.begin(), '1');
            whole = all.substr(0, all.size() - keep);
            frac = all.substr(all.size() - keep);
        }
    }
    // Trailing zeros are dropped down to minDecimals and zeros added up to it: 2.5 stays "2.5"
    // with "#.##" and becomes "2.50" with "0.00".
    while (static_cast<int>(frac.size()) > pat.minDecimals && !frac.empty() && frac.back() == '0')
        frac.pop_back();
    while (static_cast<int>(frac.size()) < pat.minDecimals)
        frac.push_back('0');

    // Leading zeros are dropped, so a pattern with no '0' before the point shows no whole digit:
    // 0.5 with "#.0" gives ".5".
    size_t lead = whole.find_first_not_of('0');
    whole = lead == std::string::npos ? std::string() : whole.substr(lead);
    while (static_cast<int>(whole.size()) < pat.minWhole)
        whole.insert(whole.begin(), '0');

    const bool anyDigit = whole.find_first_not_of('0') != std::string::npos || frac.find_first_not_of('0') != std::string::npos;
    std::string out = (d.negative && anyDigit) ? "-" : "";
    // The first group takes the leftover digits: 1234567 gives "1", then "234" and "567".
    if (pat.group && whole.size() > 3) {
        const size_t first = whole.size() % 3 == 0 ? 3 : whole.size() % 3;
        out.append(whole, 0, first);
        for (size_t i = first; i < whole.size(); i += 3) {
            out += r.group;
            out.append(whole, i, 3);
        }
    } else {
        out += whole;
    }
    if (pat.point)
        out += r.decimal + frac;
    return out;
}

} // namespace vex
