#pragma once
#include "converter_state.h"
#include "staged_tags.h"

namespace vex {

// Litres in one US gallon, the one link between the two volume systems'
// rows on the Fuel Uplift, Endurance and Fuel Range pages.
inline constexpr double kLitresPerUsGallon = 3.78541178;

// Rows 1 to 6 of those pages are three (quantity, flow) pairs: kg, litres,
// US gallons. Puts the entry EV into row Index (1 to 6): a litre row and its
// US-gallon row change together, and entering one system clears the other
// system's row of the same kind.
void EnterQuantityOrFlow(StagedTags& w, int Index, double EV);

// Stores "0" (not given) in row n, or in rows from to to.
void ClearRow(StagedTags& w, int n);
void ClearRows(StagedTags& w, int from, int to);

// The frame that Endurance and Fuel Range share: a negative entry beeps;
// the entry goes into row Index of a staged copy of the rows (`enter`), the
// page is solved there (`solve`, false when the entry cannot be taken), and
// only a solved page whose every result can be stored is written back; any
// other outcome beeps and leaves every row as it was.
void EnterAndSolve(PageContext& c, int Index, void (*enter)(StagedTags& w, int Index, double EV),
                   bool (*solve)(StagedTags& w, int Index));

} // namespace vex
