#pragma once
// Readable names for parameterised cases, so that a failing case is listed
// as ".../NamesIgnoreCase" and not as a dump of the case's bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace vex::test {

// Free text as a test name: words capitalised and joined ("names ignore
// case" -> "NamesIgnoreCase"). A slash becomes an underscore, so that
// "01/00000" and "0100000" stay apart; any other character a name cannot
// hold ends a word and is dropped.
inline std::string TestName(std::string_view text)
{
    std::string name;
    bool wordStart = true;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) {
            name += wordStart ? static_cast<char>(std::toupper(u)) : c;
            wordStart = false;
        } else {
            if (c == '/')
                name += '_';
            wordStart = true;
        }
    }
    return name.empty() ? "Empty" : name;
}

// A number as part of a test name: "Minus459p67" for -459.67.
inline std::string NumberName(double value)
{
    std::ostringstream text;
    text << value;
    std::string name;
    for (const char c : text.str())
        name += c == '-' ? std::string("Minus") : c == '.' ? std::string("p") : std::string(1, c);
    return name;
}

// Names each case after one of its text fields:
// INSTANTIATE_TEST_SUITE_P(Cases, ReadProfile, ValuesIn(kCases), NamedBy<&ReadCase::what>{}).
template <auto Field>
struct NamedBy {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return TestName(info.param.*Field);
    }
};

} // namespace vex::test
