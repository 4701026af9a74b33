#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vex {

// Whether a currency code may be used at all. The code becomes part of a
// request address, a file name in the Tech folder and a settings key, so a
// path separator, a dot, a control character, "=", "[" or "]", or a leading
// ";" is refused: none of them belongs in a currency code.
bool IsSafeCurrencyCode(std::string_view code);

// A three-character code that is safe to use (see above).
bool IsUsableCurrencyCode(std::string_view code);

// ASCII letters to upper case; every other byte stays.
std::string UpperCase(std::string_view text);

} // namespace vex
