// Endurance: hours = quantity / flow, or, with the endurance given, the
// missing quantity or flow solved from it. Row 7 holds decimal hours, row 8
// minutes; the two always change together.
#include "endurance.h"

#include "fuel_pairs.h"
#include "row_captions.h"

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
// endurance. Every division is by a row tested to be non-zero, so every
// entry can be taken.
bool Solve(StagedTags& w, int Index)
{
    for (int i = 1; i <= 5; i += 2) {
        if (w.T(i) != 0 && w.T(i + 1) != 0) {
            w.Store(7, w.T(i) / w.T(i + 1));
            // The minutes follow the hours as stored, not the exact quotient.
            w.Store(8, w.T(7) * kMinutesPerHour);
            return true;
        }
    }
    if (w.T(7) == 0) {
        if (Index < 7)
            ClearRows(w, 7, 8);
        return true;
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
    return true;
}

// Row 7 shows its decimal hours as h:mm.
void Captions(RowCaptions& r)
{
    r.HoursMinutes(7);
}

} // namespace

void Convert_Endurance(PageContext& c, int& Index)
{
    EnterAndSolve(c, Index, EnterRow, Solve);
}

const PageDefinition& EndurancePage()
{
    static const PageDefinition page{
        .title = "Endurance",
        .menuCaption = "Endurance",
        .artwork = "endurance",
        .menuPlace = 11,
        .units = {"", "Fuel Quantity - kg", "Fuel Flow - kg/hr", "Fuel Quantity - L", "Fuel Flow - L/hr",
                  "Fuel Quantity - USG", "Fuel Flow - USG/hr", "Endurance - h:mm", "Endurance - min"},
        .convert = Convert_Endurance,
        .captions = Captions,
    };
    return page;
}

} // namespace vex
