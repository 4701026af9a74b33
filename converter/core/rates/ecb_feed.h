#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vex {

// What the euro reference-rate feed says: the day of its rates and, by
// currency code, the rate text exactly as the feed writes it (units of the
// currency per euro).
struct EcbFeed {
    std::string time; // YYYY-MM-DD
    long day = 0;     // the same day as a day number
    std::map<std::string, std::string> rates;
};

// Reads a whole feed: root gesmes:Envelope, in it Cube > Cube time="..." >
// one Cube currency="..." rate="..." per currency. Only the first dated
// Cube counts; the first entry of a currency counts.
// nullopt when the body is not a complete feed: not well-formed XML (also a
// truncated one), another root, no dated Cube, a time that is not
// YYYY-MM-DD or no day of the calendar (2026-02-30), elements nested more
// than 16 deep, or no rate at all. A document type declaration is refused
// outright, so no entity beyond the predefined five is ever expanded and
// nothing outside the body is read.
std::optional<EcbFeed> ParseEcbFeed(std::string_view body);

} // namespace vex
