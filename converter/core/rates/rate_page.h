#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vex {

// What a saved converter page says about one currency.
struct PageRate {
    // The rate as the page writes it, "." as decimal point (1.2345).
    std::string text;
    // The result line carries the service's failure mark ("color").
    bool serviceFailed = false;
};

// Cuts the rate out of a saved converter page, reading it line by line: a
// line ends at CR (a following LF belongs to the CR), a lone LF does not
// end a line. The result line is the first line holding "converter_result";
// the rate is the text after the first "bld>" from there (from the line's
// fourth character when there is none), up to 20 characters, cut before
// the first blank, and cut before a CR or LF it may hold. All markers are
// found without regard to case.
// nullopt when the page has an empty line before the result line, ends
// before it, or has no blank within the 20 characters.
std::optional<PageRate> ExtractRate(std::string_view page);

} // namespace vex
