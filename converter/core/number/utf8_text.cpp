/*
 * Counts, finds and splits the characters of UTF-8 text by their byte patterns, without decoding
 * code points. Malformed bytes are never rejected: SplitCharacters makes each such byte a
 * character of its own.
 */
#include "utf8_text.h"

namespace vex {

namespace {

// The length of the UTF-8 sequence that the byte c starts; 0 for a byte
// that starts none.
std::size_t SequenceLength(unsigned char c)
{
    // Lead bytes C0, C1 and F5 to FF start no valid sequence and give 0.
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        return 2;
    if (c >= 0xE0 && c <= 0xEF)
        return 3;
    if (c >= 0xF0 && c <= 0xF4)
        return 4;
    return 0;
}

} // namespace

std::size_t CharacterCount(std::string_view text)
{
    std::size_t n = 0;
    for (const char c : text)
        if (!IsContinuationByte(c))
            ++n;
    return n;
}

std::size_t LastCharacterStart(std::string_view text)
{
    if (text.empty())
        return 0;
    std::size_t at = text.size() - 1;
    // Steps back over continuation bytes; a text made only of continuation bytes gives 0.
    while (at > 0 && IsContinuationByte(text[at]))
        --at;
    return at;
}

std::vector<std::string_view> SplitCharacters(std::string_view text)
{
    std::vector<std::string_view> chars;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t len = SequenceLength(static_cast<unsigned char>(text[i]));
        // A bad lead byte, a sequence cut off by the end of the text, or one that lacks a
        // continuation byte is taken as a single byte.
        if (len == 0 || i + len > text.size())
            len = 1;
        for (std::size_t k = 1; k < len; ++k) {
            if (!IsContinuationByte(text[i + k])) {
                len = 1;
                break;
            }
        }
        chars.push_back(text.substr(i, len));
        i += len;
    }
    return chars;
}

} // namespace vex
