/*
 * Shared helpers for the fuel pages: an entry is placed into a staged copy of the rows with its
 * paired rows kept in step, the page's own solver runs, and only a solved, storable result is
 * committed.
 */
#include "fuel_pairs.h"

namespace vex {

void EnterQuantityOrFlow(StagedTags& w, int Index, double EV)
{
    switch (Index) {
    case 1:
    case 2:
        w.Store(Index, EV);
        // Index 1 clears rows 3 and 5, Index 2 clears rows 4 and 6.
        ClearRow(w, Index + 2);
        ClearRow(w, Index + 4);
        break;
    case 3:
    case 4:
        ClearRow(w, Index - 2);
        w.Store(Index, EV);
        // Example: 7.57082356 L/hr in row 4 stores 2 in row 6 and clears row 2.
        w.Store(Index + 2, EV / kLitresPerUsGallon);
        break;
    case 5:
    case 6:
        ClearRow(w, Index - 4);
        w.Store(Index - 2, EV * kLitresPerUsGallon);
        w.Store(Index, EV);
        break;
    default:
        break;
    }
}

void ClearRow(StagedTags& w, int n)
{
    w.Store(n, 0); // the number text of 0 is "0"
}

void ClearRows(StagedTags& w, int from, int to)
{
    for (int n = from; n <= to; ++n)
        ClearRow(w, n);
}

void EnterAndSolve(PageContext& c, int Index, void (*enter)(StagedTags& w, int Index, double EV),
                   bool (*solve)(StagedTags& w, int Index))
{
    const double EV = c.s.EnteredValue;
    if (EV < 0) {
        c.Beep();
        return;
    }
    // An out-of-range row returns silently, without a beep.
    if (Index < 1 || Index > kRowCount)
        return;
    StagedTags w(c.s);
    enter(w, Index, EV);
    if (!solve(w, Index) || !w.Storable()) {
        c.Beep(); // an entry the page cannot take, or an overflow
        return;
    }
    w.CommitTo(c.rows);
}

} // namespace vex
