// The Wind page: heading, TAS, course, ground speed and wind, with drift and
// wind component, solved from whichever rows hold a value.
#include "number_text.h"
#include "page_routines.h"
#include "wind_solver.h"

namespace vex {

namespace {

bool IsDirectionRow(int n) { return n == 1 || n == 3 || n == 5; }

} // namespace

void Convert_WindTriangle(PageContext& c, int& Index)
{
    ConverterState& s = c.s;
    if (!TakeWindEntry(c, Index, IsDirectionRow(Index), 7, 8))
        return;

    for (int n = 1; n <= 6; ++n) {
        const double x = c.TagValue(n);
        s.WindData[static_cast<size_t>(n)] = x > 0 ? ToSingle(x) : NoValue;
    }
    bool solved = false;
    WindT_Calculate(s.WindData, s.Pi, solved);
    if (!solved)
        return;
    for (int n = 1; n <= 8; ++n)
        s.rows[static_cast<size_t>(n)].tag = NumberTextSingle(s.WindData[static_cast<size_t>(n)], s.regional);
}

} // namespace vex
