// Endurance: hours = quantity / flow, or, with the endurance given, the
// missing quantity or flow solved from it. Row 7 holds decimal hours, row 8
// minutes; the two always change together.
#include "fuel_pairs.h"
#include "page_routines.h"

namespace vex {

namespace {

constexpr double kMinutesPerHour = 60;

// The entry goes into row Index; hours and minutes change together, and a
// quantity or flow entry leaves them as they are.
void EnterRow(StagedTags& w, int Index, double EV)
{
    if (Index <= 6) {
        EnterQuantityOrFlow(w, Index, EV);
    } else if (Index == 7) {
        w.Store(7, EV);
        w.Store(8, EV * kMinutesPerHour);
    } else {
        w.Store(7, EV / kMinutesPerHour);
        w.Store(8, EV);
    }
}

// Computes the endurance from the first complete pair, or solves from the
// endurance. Every division is by a row tested to be non-zero.
void Solve(StagedTags& w, int Index)
{
    for (int i = 1; i <= 5; i += 2) {
        if (w.T(i) != 0 && w.T(i + 1) != 0) {
            w.Store(7, w.T(i) / w.T(i + 1));
            // The minutes follow the hours as stored, not the exact quotient.
            w.Store(8, w.T(7) * kMinutesPerHour);
            return;
        }
    }
    if (w.T(7) == 0) {
        if (Index < 7)
            ClearRows(w, 7, 8);
        return;
    }
    if (w.T(1) != 0) {
        w.Store(2, w.T(1) / w.T(7));
        ClearRows(w, 3, 6);
    } else if (w.T(2) != 0) {
        w.Store(1, w.T(2) * w.T(7));
        ClearRows(w, 3, 6);
    } else if (w.T(3) != 0) {
        ClearRows(w, 1, 2);
        w.Store(4, w.T(3) / w.T(7));
        w.Store(6, w.T(4) / kLitresPerUsGallon);
    } else if (w.T(4) != 0) {
        ClearRows(w, 1, 2);
        w.Store(3, w.T(4) * w.T(7));
        w.Store(5, w.T(3) / kLitresPerUsGallon);
    } else if (Index < 7) {
        ClearRows(w, 7, 8);
    }
}

} // namespace

void Convert_Endurance(PageContext& c, int& Index)
{
    const double EV = c.s.EnteredValue;
    if (EV < 0) {
        c.Beep();
        return;
    }
    if (Index < 1 || Index > kRowCount)
        return;
    StagedTags w(c.s);
    EnterRow(w, Index, EV);
    Solve(w, Index);
    if (!w.Storable()) {
        c.Beep(); // an overflow: every row stays as it was
        return;
    }
    w.CommitTo(c.s);
}

} // namespace vex
