#include "converter_state.h"

#include "number_text.h"

namespace vex {

double PageContext::TagValue(int n) const
{
    return ParseNumber(s.rows[static_cast<size_t>(n)].tag, s.regional).value_or(0.0);
}

void PageContext::SetTag(int n, double x)
{
    s.rows[static_cast<size_t>(n)].tag = NumberText(x, s.regional);
}

void ClearEntry(ConverterState& s)
{
    if (s.PageIndex == PageSnowtam) {
        s.display.clear();
        s.EnteredValue = 0;
        s.EntryText.clear();
    } else {
        s.display = "0" + s.DecimalSymbol;
        s.EnteredValue = 0;
        s.EntryText = "0";
    }
    s.displayFontPt = 18;
}

void ResetScratchPad(ConverterState& s)
{
    ClearEntry(s);
    if (!s.OperatorPressed) {
        s.Accumulator = 0;
        s.PendingOperator = 0;
    } else {
        s.OperatorPressed = false;
    }
}

void ResetPage(ConverterState& s)
{
    for (int n = 1; n <= kRowCount; ++n) {
        Row& row = s.rows[static_cast<size_t>(n)];
        row.value.clear();
        row.tag = "0";
        row.colour = RowColour::Normal;
        row.fontPt = 12;
    }
}

} // namespace vex
