/*
 * Escapes a text for one line of an event log in a single pass over its bytes, writing line
 * breaks, backslashes and the other control bytes as escape sequences.
 */
#include "event_text.h"

namespace vex::platform {

std::string EscapeEventText(const std::string& text)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (b < 0x20 || b == 0x7F) {
            // Example: ESC (0x1B) becomes \x1b, where the high nibble 1 picks '1' and the low
            // nibble 0xB picks 'b'.
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace vex::platform
