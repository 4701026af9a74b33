#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace vex {

// Texts are UTF-8 throughout the converter; these are the few questions
// asked of their characters.

// Whether a byte continues a UTF-8 sequence (10xxxxxx) rather than starting
// a character.
constexpr bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The number of characters of a text: every byte that is no continuation
// byte starts one.
std::size_t CharacterCount(std::string_view text);

// Where the last character of a text starts (0 for an empty text), so that
// taking one character away never leaves half a sequence.
std::size_t LastCharacterStart(std::string_view text);

// The characters of a text as a person counts them: each valid UTF-8
// sequence is one character, and a byte that starts no valid sequence
// counts alone, so any text at all splits without loss.
std::vector<std::string_view> SplitCharacters(std::string_view text);

} // namespace vex
