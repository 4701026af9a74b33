#include "rate_page.h"

namespace vex {
namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Position of `marker` (lower case) in `text` at or after `from`, without
// regard to case.
std::size_t FindNoCase(std::string_view text, std::string_view marker, std::size_t from = 0)
{
    if (marker.size() > text.size())
        return std::string_view::npos;
    for (std::size_t i = from; i + marker.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < marker.size() && Lower(text[i + k]) == marker[k])
            ++k;
        if (k == marker.size())
            return i;
    }
    return std::string_view::npos;
}

std::optional<PageRate> CutRate(std::string_view line, std::size_t resultAt)
{
    const std::size_t bold = FindNoCase(line, "bld>", resultAt);
    // Without the marker the text starts where "not found" plus the
    // marker's length points: the line's fourth character.
    const std::size_t start = bold == std::string_view::npos ? 3 : bold + 4;
    const std::string_view window = start < line.size() ? line.substr(start, 20) : std::string_view{};
    const std::size_t blank = window.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    std::string_view text = window.substr(0, blank);
    // The text goes into the settings file: a line break in it would start
    // a line of its own there.
    text = text.substr(0, text.find_first_of("\r\n"));
    return PageRate{std::string(text), FindNoCase(line, "color") != std::string_view::npos};
}

} // namespace

std::optional<PageRate> ExtractRate(std::string_view page)
{
    std::size_t at = 0;
    while (at < page.size()) {
        const std::size_t cr = page.find('\r', at);
        const std::string_view line = page.substr(at, cr == std::string_view::npos ? std::string_view::npos : cr - at);
        at = cr == std::string_view::npos ? page.size() : cr + 1;
        if (at < page.size() && page[at] == '\n')
            ++at;
        if (line.empty())
            return std::nullopt;
        const std::size_t result = FindNoCase(line, "converter_result");
        if (result != std::string_view::npos)
            return CutRate(line, result);
    }
    return std::nullopt;
}

} // namespace vex
