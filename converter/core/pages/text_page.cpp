#include "text_page.h"

#include "utf8_text.h"

#include <vector>

namespace vex {

namespace {

// The display of a text entry: its last characters, in the display's large
// size while they are few, as a typed number is shown.
void ShowEntry(ConverterState& s, const TextEntryRule& rule)
{
    const std::vector<std::string_view> chars = SplitCharacters(s.EntryText);
    const std::size_t from = chars.size() > rule.shown ? chars.size() - rule.shown : 0;
    s.display.clear();
    for (std::size_t i = from; i < chars.size(); ++i)
        s.display += chars[i];
    s.displayFontPt = DisplayFontPt(s.display);
}

// The person has written the text: it is no longer the one last decoded,
// and a calculation left pending on a number page has no operand here.
void TextWritten(ConverterState& s)
{
    s.EntryTyped = true;
    Calculator& calc = s.calc;
    calc.PendingOperator = Operator::None;
    calc.amber = Operator::None;
    calc.OperatorPressed = false;
    calc.Accumulator = 0;
}

} // namespace

void TextEntryKey(FrameContext& c, int& KeyAscii, const TextEntryRule& rule)
{
    ConverterState& s = c.frame;
    if (KeyAscii == '\b') {
        if (!s.EntryText.empty()) {
            s.EntryText.erase(LastCharacterStart(s.EntryText));
            TextWritten(s);
            ShowEntry(s, rule);
        }
        return;
    }
    const char added = rule.character(KeyAscii);
    if (added == 0)
        return;
    if (rule.newEntryAfterDecode && !s.EntryTyped)
        s.EntryText.clear();
    if (CharacterCount(s.EntryText) >= rule.typedLimit) {
        KeyAscii = 0;
        c.Beep();
        return;
    }
    s.EntryText += added;
    TextWritten(s);
    ShowEntry(s, rule);
}

void SetTextEntry(ConverterState& s, std::string text, const TextEntryRule& rule)
{
    s.EntryText = std::move(text);
    s.EnteredValue = 0;
    TextWritten(s);
    ShowEntry(s, rule);
}

double DecodedFontPt(std::string_view caption)
{
    return SplitCharacters(caption).size() > 13 ? 9 : 12;
}

void ShowDecodedTexts(Rows& rows, const DecodedTexts& texts)
{
    ResetPage(rows);
    for (int n = 1; n <= kRowCount; ++n) {
        Row& row = rows[static_cast<size_t>(n)];
        row.value = texts[static_cast<size_t>(n)];
        row.fontPt = DecodedFontPt(row.value);
    }
}

} // namespace vex
