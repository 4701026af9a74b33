// Fuel Range: range (nm) = ground speed (kt) x quantity / flow, or, when the
// range is entered last, the missing quantity or flow solved from it.
#include "fuel_range.h"

#include "fuel_pairs.h"

namespace vex {

namespace {

// The entry goes into row Index; every entry but a range clears the range.
void EnterRow(StagedTags& w, int Index, double EV)
{
    if (Index <= 6) {
        EnterQuantityOrFlow(w, Index, EV);
        ClearRow(w, 8);
    } else if (Index == 7) {
        w.Store(7, EV);
        ClearRow(w, 8);
    } else {
        w.Store(8, EV);
    }
}

// Computes the range from the first complete pair, or solves from the range.
// False when the entry cannot be taken: a quantity solved from a flow needs
// a ground speed to divide by.
bool Solve(StagedTags& w, int Index)
{
    for (int i = 1; i <= 5; i += 2) {
        if (w.T(i) != 0 && w.T(i + 1) != 0) {
            w.Store(8, w.T(7) * (w.T(i) / w.T(i + 1)));
            return true;
        }
    }
    if (w.T(8) == 0) {
        if (Index < 7)
            ClearRows(w, 7, 8);
        return true;
    }
    if (w.T(1) != 0) {
        w.Store(2, w.T(7) * (w.T(1) / w.T(8)));
        ClearRows(w, 3, 6);
    } else if (w.T(2) != 0) {
        if (w.T(7) == 0)
            return false;
        w.Store(1, (w.T(2) * w.T(8)) / w.T(7));
        ClearRows(w, 3, 6);
    } else if (w.T(3) != 0) {
        ClearRows(w, 1, 2);
        w.Store(4, w.T(7) * (w.T(3) / w.T(8)));
        w.Store(6, w.T(4) / kLitresPerUsGallon);
    } else if (w.T(4) != 0) {
        if (w.T(7) == 0)
            return false;
        ClearRows(w, 1, 2);
        w.Store(3, (w.T(4) * w.T(8)) / w.T(7));
        w.Store(5, w.T(3) / kLitresPerUsGallon);
    } else if (Index < 7) {
        ClearRows(w, 7, 8);
    }
    return true;
}

} // namespace

void Convert_Range(PageContext& c, int& Index)
{
    EnterAndSolve(c, Index, EnterRow, Solve);
}

const PageDefinition& FuelRangePage()
{
    static const PageDefinition page{
        .title = "Fuel Range",
        .menuCaption = "Fuel Range",
        .artwork = "fuel_range",
        .menuPlace = 12,
        .units = {"", "Fuel Quantity - kg", "Fuel Flow - kg/hr", "Fuel Quantity - L", "Fuel Flow - L/hr",
                  "Fuel Quantity - USG", "Fuel Flow - USG/hr", "Ground Speed - kt", "Range - nm"},
        .convert = Convert_Range,
    };
    return page;
}

} // namespace vex
