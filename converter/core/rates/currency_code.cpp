#include "currency_code.h"

namespace vex {

std::size_t CharacterCount(std::string_view text)
{
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

bool IsSafeCurrencyCode(std::string_view code)
{
    if (!code.empty() && code.front() == ';')
        return false;
    for (const char c : code) {
        const auto u = static_cast<unsigned char>(c);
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
