/*
 * Turns row Tags into shown captions: RenderRows runs the general number pass over the page's
 * rendered rows, sizes the fonts, then lets the page's caption hook overwrite rows through the
 * same RowCaptions.
 */
#include "row_captions.h"

#include "catalogue.h"
#include "number_format.h"
#include "number_text.h"
#include "utf8_text.h"
#include "wind_solver.h"

#include <cmath>

namespace vex {

// The row pattern is "#,#" plus the digits setting, for example "#,#0.00".
RowCaptions::RowCaptions(ConverterState& s, const std::string& digitsPattern)
    : s_(s), pattern_("#,#" + digitsPattern)
{
}

std::string RowCaptions::Formatted(double v, const std::string& pattern) const
{
    return FormatNumber(v, pattern, s_.regional);
}

void RowCaptions::Number(int n)
{
    const double x = V(n);
    if (x == 0) {
        R(n).value.clear();
        return;
    }
    std::string caption = Formatted(x, pattern_);
    const std::string& dec = s_.DecimalSymbol;
    // A caption ending in the decimal symbol, such as "12." with symbol ".", becomes "12"; the
    // size check keeps the compare inside the string.
    if (caption.size() >= dec.size() && caption.compare(caption.size() - dec.size(), dec.size(), dec) == 0)
        caption.erase(caption.size() - dec.size());
    R(n).value = caption;
}

void RowCaptions::ThreeDigits(int n)
{
    if (V(n) > 0)
        R(n).value = Formatted(V(n), "000");
}

void RowCaptions::HoursMinutes(int n)
{
    const double hours = V(n);
    if (!(hours > 0))
        return;
    double whole = std::floor(hours);
    std::string minutes = Formatted((hours - whole) * 60, "00");
    if (minutes == "60") {
        // 1.999 hours is 2:00, not 1:60.
        whole += 1;
        minutes = "00";
    }
    R(n).value = NumberText(whole, s_.regional) + ":" + minutes;
}

void RowCaptions::SideLetter(int n, const char* positive, const char* negative)
{
    const double v = V(n);
    // Only NoValue empties the row; a 0 is shown with the negative letter.
    if (v == NoValue) {
        R(n).value.clear();
        return;
    }
    R(n).value = std::string(v > 0 ? positive : negative) + " " + Formatted(std::fabs(v), pattern_);
}

void RowCaptions::Fixed(int n, const char* pattern)
{
    if (R(n).set)
        R(n).value = Formatted(V(n), pattern);
    else
        R(n).value.clear();
}

void RenderRows(ConverterState& s, const std::string& digitsPattern)
{
    const PageDefinition& page = PageCatalogue(s.PageIndex);
    RowCaptions captions(s, digitsPattern);
    for (int n = 1; n <= page.renderedRows; ++n)
        captions.Number(n);
    for (int n = 1; n <= kRowCount; ++n) {
        Row& row = s.rows[static_cast<size_t>(n)];
        // Font sizes are set before the page's own rules run, so a row they rewrite keeps the size
        // of its general caption.
        row.fontPt = CharacterCount(row.value) >= 15 ? 9 : 12;
    }
    if (page.captions)
        page.captions(captions);
}

} // namespace vex
