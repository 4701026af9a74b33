#pragma once
#include "regional.h"

#include <optional>
#include <string>

namespace vex {

// The paste scanners: what a pasted text becomes as keys typed into the
// entry, so that every rule of the typed entry applies to a paste as well.

// The key characters of a pasted number: an optional "-", digits and at most
// one "." (the decimal key); nullopt when the text is no number the entry
// takes. The text is read so:
// - blanks are dropped (space, tab, CR, LF, no-break and thin spaces), and
//   so is the regional grouping symbol when it is neither "." nor ","
//   (U+202F in fr_FR);
// - "-" may stand first only;
// - "." and ",": when the text holds only one of them once, it is the
//   decimal symbol whatever the region. One of them held more than once is
//   the grouping symbol when it is the regional one, else no number. When
//   both occur, the one that is the regional decimal symbol is the decimal
//   symbol (once) and the other the grouping symbol, dropped; so "1,234.5"
//   in en_US and "1.234,5" in de_DE both enter 1234.5. A grouping symbol
//   stands between two digits and before the decimal symbol;
// - at least one digit, at most 15 whole digits and 14 after the decimal
//   symbol (what the typed entry takes).
std::optional<std::string> NumberKeys(const std::string& text, const Regional& r);

// The key characters of a pasted Snowtam group: digits and "/", one to
// eight, blanks dropped; nullopt for anything else.
std::optional<std::string> SnowtamKeys(const std::string& text);

} // namespace vex
