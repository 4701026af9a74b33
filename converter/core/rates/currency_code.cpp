/*
 * Vets currency codes before they go into addresses, file names and settings keys, and upper-cases
 * ASCII letters. IsUsableCurrencyCode adds a length of exactly three characters to the byte
 * checks.
 */
#include "currency_code.h"

#include "utf8_text.h"

namespace vex {

bool IsSafeCurrencyCode(std::string_view code)
{
    // An empty code passes this check but fails the length test of IsUsableCurrencyCode.
    if (!code.empty() && code.front() == ';')
        return false;
    for (const char c : code) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes 0x80 and above pass, so non-ASCII characters are accepted.
        if (u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == '.' || c == '=' || c == '[' || c == ']')
            return false;
    }
    return true;
}

bool IsUsableCurrencyCode(std::string_view code)
{
    return CharacterCount(code) == 3 && IsSafeCurrencyCode(code);
}

std::string UpperCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace vex
