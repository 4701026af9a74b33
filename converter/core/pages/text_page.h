#pragma once
#include "converter_state.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vex {

// What the text pages share: the person types (or pastes) a text, and the
// page decodes it into plain-language captions of its rows.

// The keys of a text page's entry.
struct TextEntryRule {
    // The character a key adds to the entry (a letter in upper case); 0 for
    // a key that adds nothing.
    char (*character)(int KeyAscii) = nullptr;
    // The most characters keys build; a key past it beeps.
    std::size_t typedLimit = 0;
    // The most characters a paste that replaces the entry as a whole
    // (PasteRule::Text) may hold; a longer one beeps.
    std::size_t pasteLimit = 0;
    // The display shows the entry's last `shown` characters
    // (kWholeEntry: all of them).
    std::size_t shown = 0;
    // A character typed after a decoding starts a new entry, as a digit
    // after a calculator's result does, rather than adding to the decoded
    // text; Backspace still takes its last character back.
    bool newEntryAfterDecode = false;
};

inline constexpr std::size_t kWholeEntry = static_cast<std::size_t>(-1);

// A key on a text page: a character of the rule is added (past the limit
// the key beeps and is swallowed), Backspace removes the last character;
// other keys do nothing. A key that changes the text marks it as typed
// (EntryTyped) and drops a calculation left pending on a number page: Enter
// then decodes the text instead of finishing that calculation.
void TextEntryKey(FrameContext& c, int& KeyAscii, const TextEntryRule& rule);

// The entry becomes `text` (a paste that replaces it as a whole); the
// display shows its last characters. As a typed text, it drops a pending
// calculation.
void SetTextEntry(ConverterState& s, std::string text, const TextEntryRule& rule);

// The plain-language texts of a decoded entry, one per row (index 0 unused;
// an empty text leaves its row empty).
using DecodedTexts = std::array<std::string, kRowCount + 1>;

// The font size of a decoded caption: small for a text of more than 13
// characters.
double DecodedFontPt(std::string_view caption);

// Clears the rows and shows the texts in them, each in its font size.
void ShowDecodedTexts(Rows& rows, const DecodedTexts& texts);

} // namespace vex
