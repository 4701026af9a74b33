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
// eight, blanks dropped. A text that is no such group may hold a runway
// state group as a METAR prints it, R + runway + "/" + six digits or "/",
// alone or among the report's other groups (in upper or lower case, the
// last one with the report's closing "="); the first one gives the eight
// characters: the runway's two digits (50 added for a right-hand runway,
// R24R/... is 74..., R88 and R99 as they are) and the six. nullopt for
// anything else, and when that first group names a centre runway, which
// the eight characters cannot name.
std::optional<std::string> SnowtamKeys(const std::string& text);

// A pasted text as a text entry takes it as a whole: letters in upper case,
// every run of blanks, line breaks and other control characters one space.
std::string PastedText(const std::string& text);

} // namespace vex
