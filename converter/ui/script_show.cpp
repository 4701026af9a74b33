/*
 * Prints the `show` block from a Menu's state and its calculator accessors, one line at a time:
 * the page index with its shown title and whether the page or the menu is up, the display text
 * with its font size, the calculator's buttons, and one line per row from 1 to kRowCount. Every
 * text field passes through EscapeEventText before it is written.
 */
#include "script_show.h"

#include "event_text.h"
#include "menu.h"

#include <cstdio>
#include <ostream>

namespace vex {

using platform::EscapeEventText;

namespace {

// "%g" keeps six significant digits and drops trailing zeros, so 12.0 prints as "12" and 10.5 as
// "10.5".
std::string FontText(double pt)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", pt);
    return buf;
}

} // namespace

void PrintShow(const Menu& m, std::ostream& out)
{
    const ConverterState& s = m.State();
    // Indexed by AmberOperator's value cast to int, so the names stand in the order of that value
    // from 0.
    static const char* ops[] = {"none", "+", "-", "x", "/"};
    out << "page " << s.PageIndex << " | " << EscapeEventText(ShownTitle(s)) << " | "
        << (m.PageShown() ? "shown" : "menu") << "\n";
    out << "display " << EscapeEventText(s.display) << " | " << FontText(s.displayFontPt) << "\n";
    const auto& mem = m.MemoryCaptions();
    out << "calc mrc=" << (m.MrcAmber() ? "amber" : "white") << " op=" << ops[static_cast<int>(m.AmberOperator())]
        << " digits=" << EscapeEventText(m.DigitsCaption()) << " mem=" << EscapeEventText(mem[0]) << ","
        << EscapeEventText(mem[1]) << "," << EscapeEventText(mem[2])
        << " panels=" << (m.PanelsVisible() ? "shown" : "hidden") << "\n";
    // Rows are printed from 1 through kRowCount, so index 0 of s.rows never appears.
    for (int n = 1; n <= kRowCount; ++n) {
        const Row& r = s.rows[static_cast<size_t>(n)];
        out << "row " << n << " | " << EscapeEventText(r.unit) << " | " << EscapeEventText(r.value) << " | "
            << EscapeEventText(r.tag) << " | " << FontText(r.fontPt) << " | "
            << (r.colour == RowColour::Selected ? "selected" : "normal") << "\n";
    }
}

} // namespace vex
