/*
 * Reads and writes row Tags as regional number text, and resets the entry, the scratch pad and the
 * page rows. ResetScratchPad runs ClearEntry first, so it always returns the display to 18 pt.
 */
#include "converter_state.h"

#include "number_text.h"
#include "utf8_text.h"

namespace vex {

double ConverterState::TagValue(int n) const
{
    return ReadNumberText(rows[static_cast<size_t>(n)].tag, regional);
}

void PageContext::SetTag(int n, double x)
{
    rows[static_cast<size_t>(n)].tag = NumberText(x, s.regional);
}

double DisplayFontPt(const std::string& display)
{
    // A 12-character display gives 10 pt, and an 11-character one 18 pt.
    return CharacterCount(display) > 11 ? 10 : 18;
}

void ClearEntry(ConverterState& s)
{
    if (s.entryKind == EntryKind::Text) {
        s.display.clear();
        s.EnteredValue = 0;
        s.EntryText.clear();
    } else {
        s.display = "0" + s.DecimalSymbol;
        s.EnteredValue = 0;
        s.EntryText = "0";
    }
    s.displayFontPt = 18;
    s.EntryTyped = false;
}

void ResetScratchPad(ConverterState& s)
{
    ClearEntry(s);
    Calculator& calc = s.calc;
    // After an operator press, the accumulator and the pending operator are kept and only the flag
    // drops, so the calculation goes on.
    if (!calc.OperatorPressed) {
        calc.Accumulator = 0;
        calc.PendingOperator = Operator::None;
    } else {
        calc.OperatorPressed = false;
    }
}

void ResetPage(Rows& rows)
{
    for (int n = 1; n <= kRowCount; ++n) {
        Row& row = rows[static_cast<size_t>(n)];
        row.value.clear();
        row.tag = "0";
        row.colour = RowColour::Normal;
        row.fontPt = 12;
        row.set = false;
    }
}

} // namespace vex
