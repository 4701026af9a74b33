// Characters of UTF-8 texts: counted, split and taken from the end without
// cutting a sequence, also in texts that are not valid UTF-8.
#include "utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Utf8Text, CharactersOfValidAndBrokenTexts)
{
    struct Case {
        std::string text;
        size_t count;                   // CharacterCount
        size_t lastStart;               // LastCharacterStart
        std::vector<std::string> split; // SplitCharacters
    };
    const Case cases[] = {
        {"", 0, 0, {}},
        {"12", 2, 1, {"1", "2"}},
        {"1\xE2\x80\xAF" "234", 5, 6, {"1", "\xE2\x80\xAF", "2", "3", "4"}},
        {"-5\xC2\xB0", 3, 2, {"-", "5", "\xC2\xB0"}},
        {"\xF0\x9F\x9B\xA9", 1, 0, {"\xF0\x9F\x9B\xA9"}},
        // A sequence cut short, a stray continuation byte and a byte that
        // starts nothing: split one by one, never lost.
        {"a\xE2\x80", 2, 1, {"a", "\xE2", "\x80"}},
        {"\x80" "a", 1, 1, {"\x80", "a"}},
        {"\xFF\xC0\x80", 2, 1, {"\xFF", "\xC0", "\x80"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(vex::CharacterCount(c.text), c.count);
        EXPECT_EQ(vex::LastCharacterStart(c.text), c.lastStart);
        const std::vector<std::string_view> split = vex::SplitCharacters(c.text);
        EXPECT_EQ(std::vector<std::string>(split.begin(), split.end()), c.split);
    }
}

} // namespace
