/*
 * Converts between doubles and their regional text. ToDecimalDigits gives a value's significant
 * digits and exponent, and TextFromDigits lays them out as the stored number text for NumberText
 * (15 digits) and NumberTextSingle (7). ParseNumber reads regional text strictly by rewriting it
 * into a "."-decimal form for from_chars, while LeadingNumber reads a leading number with "."
 * only. ReadNumberText and CGetal build their rule of 0 for a failed read on these two.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vex {

DecimalDigits ToDecimalDigits(double value, int count)
{
    DecimalDigits d;
    d.negative = std::signbit(value);
    // Zero and non-finite values give all zeros with exponent 0 but keep the sign bit, so -0
    // reports negative.
    if (value == 0 || !std::isfinite(value)) {
        d.digits.assign(static_cast<size_t>(count), '0');
        return d;
    }
    char buf[64];
    // Correctly rounded like printf's %e, and several times faster.
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, count - 1);
    *res.ptr = '\0';
    // buf: d.ddddde[+-]XX
    const char* p = buf;
    // Precision count-1 after the point gives exactly count digits: 1234.5 with 15 gives
    // "123450000000000" and exponent 3.
    d.digits.push_back(*p++);
    if (*p == '.')
        ++p;
    while (*p >= '0' && *p <= '9')
        d.digits.push_back(*p++);
    if (*p == 'e')
        d.exponent = std::atoi(p + 1);
    return d;
}

namespace {

// Trailing zeros are trimmed first, so the text never ends in padding zeros.
std::string TextFromDigits(const DecimalDigits& d, int expLimit, const Regional& r)
{
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0")
        return "0"; // also for -0: a zero has no sign
    std::string out = d.negative ? "-" : "";
    const int e = d.exponent;
    // Exponent form is used below 10^-4 and from 10^expLimit up: 1.5e20 gives "1.5E+20" and
    // 0.00001 gives "1E-05", while 0.0001 stays fixed.
    if (e >= expLimit || e < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += r.decimal;
            out.append(digits, 1);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        return out + exp;
    }
    // Example: 0.025 has exponent -2, so one zero follows the decimal symbol before "25".
    if (e < 0) {
        out += "0" + r.decimal;
        out.append(static_cast<size_t>(-e - 1), '0');
        return out + digits;
    }
    const size_t whole = static_cast<size_t>(e) + 1;
    // A whole part longer than the digits is padded with zeros: 1.2e5 has digits "12" and exponent
    // 5, giving "12" plus four zeros.
    if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
        return out;
    }
    out.append(digits, 0, whole);
    out += r.decimal;
    out.append(digits, whole);
    return out;
}

} // namespace

std::string NumberText(double value, const Regional& r)
{
    if (!std::isfinite(value))
        return "0";
    return TextFromDigits(ToDecimalDigits(value, 15), 15, r);
}

// The float is widened exactly and then rounded to 7 digits, so 0.1f gives "0.1" rather than the
// longer digits of its double value.
std::string NumberTextSingle(float value, const Regional& r)
{
    if (!std::isfinite(value))
        return "0";
    return TextFromDigits(ToDecimalDigits(static_cast<double>(value), 7), 7, r);
}

namespace {

bool StartsWith(std::string_view s, size_t at, std::string_view what)
{
    // An empty symbol never matches, so an empty regional symbol is never taken as a decimal or
    // grouping symbol.
    return !what.empty() && s.substr(at, what.size()) == what;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

std::optional<double> ParseNumber(std::string_view text, const Regional& r)
{
    // Only spaces and tabs are trimmed at both ends; a blank inside stops the scan, and the text
    // then fails.
    size_t i = 0, n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    while (n > i && IsBlank(text[n - 1]))
        --n;
    std::string plain; // "." decimal, no grouping: what strtod reads
    if (i < n && (text[i] == '-' || text[i] == '+'))
        plain += text[i++];
    bool digits = false, point = false;
    // Grouping symbols are dropped wherever they stand, but only after a digit and before the
    // decimal symbol: "1,2,3" reads 123 in en_US, while ",5" fails.
    while (i < n) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            plain += c;
            digits = true;
            ++i;
        } else if (!point && StartsWith(text, i, r.decimal)) {
            plain += '.';
            point = true;
            i += r.decimal.size();
        } else if (!point && digits && StartsWith(text, i, r.group)) {
            i += r.group.size();
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    // An exponent marker must be followed by digits: "1e" and "1e+" fail rather than reading as 1.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < n && (text[i] == '-' || text[i] == '+'))
            plain += text[i++];
        bool expDigits = false;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            plain += text[i++];
            expDigits = true;
        }
        if (!expDigits)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    double v = 0;
    // from_chars takes no leading '+', so it is skipped; plain cannot be empty here, since it
    // holds at least one digit.
    const auto res = std::from_chars(plain.data() + (plain[0] == '+' ? 1 : 0), plain.data() + plain.size(), v);
    if (res.ec == std::errc::result_out_of_range)
        v = std::strtod(plain.c_str(), nullptr); // underflow reads as 0, overflow as inf
    else if (res.ec != std::errc())
        return std::nullopt;
    if (!std::isfinite(v))
        return std::nullopt; // beyond the range of a double
    return v;
}

// Every space, tab, CR and LF is removed first, so "1 2" reads 12. 'd' or 'D' also mark an
// exponent, and an exponent without digits is left out, so "2e" reads 2.
double LeadingNumber(std::string_view text)
{
    std::string compact;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            compact += c;
    size_t i = 0;
    std::string plain;
    if (i < compact.size() && (compact[i] == '-' || compact[i] == '+'))
        plain += compact[i++];
    bool point = false;
    while (i < compact.size()) {
        const char c = compact[i];
        if (c >= '0' && c <= '9')
            plain += c;
        else if (c == '.' && !point) {
            plain += c;
            point = true;
        } else
            break;
        ++i;
    }
    if (i < compact.size() && (compact[i] == 'e' || compact[i] == 'E' || compact[i] == 'd' || compact[i] == 'D')) {
        std::string exp = "e";
        size_t j = i + 1;
        if (j < compact.size() && (compact[j] == '-' || compact[j] == '+'))
            exp += compact[j++];
        bool any = false;
        while (j < compact.size() && compact[j] >= '0' && compact[j] <= '9') {
            exp += compact[j++];
            any = true;
        }
        if (any)
            plain += exp;
    }
    // An empty or sign-only plain reads 0, and an overflowing value also gives 0.
    const double v = std::strtod(plain.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

double ReadNumberText(std::string_view text, const Regional& r)
{
    return ParseNumber(text, r).value_or(0.0);
}

double CGetal(std::string_view text, const Regional& r)
{
    if (text.empty())
        return 0;
    const auto parsed = ParseNumber(text, r);
    if (!parsed)
        return 0;
    // ParseNumber only decides whether the text is a number. With "." as decimal symbol the value
    // then comes from LeadingNumber, which stops at ',', so "1,234" gives 1 here where ParseNumber
    // gives 1234.
    if (r.decimal == ".")
        return LeadingNumber(text);
    return *parsed;
}

} // namespace vex
