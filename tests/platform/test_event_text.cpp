// One line per event: the escapes of texts in headless event logs.
#include "event_text.h"

#include <gtest/gtest.h>

namespace {

TEST(EventText, EscapesLineEndsBackslashAndControlBytes)
{
    struct Case {
        std::string text, escaped;
    };
    const Case cases[] = {
        {"plain text 1,234.5", "plain text 1,234.5"},
        {"a\rb\nc\\d", "a\\rb\\nc\\\\d"},
        {"\x1b[2J", "\\x1b[2J"},                     // ESC: no terminal control sequence gets through
        {std::string("\a\t\0\x1f\x7f", 5), "\\x07\\x09\\x00\\x1f\\x7f"},
        {"\\x1b", "\\\\x1b"},                        // a typed \x1b stays apart from an escaped ESC
        {"0,00 \xE2\x80\xAF \xC2\xB0" "C", "0,00 \xE2\x80\xAF \xC2\xB0" "C"}, // UTF-8 kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(vex::platform::EscapeEventText(c.text), c.escaped) << c.escaped;
}

} // namespace
