#pragma once
#include "catalogue.h"
#include "converter_state.h"

namespace vex {

// The routines that convert a page when an entry goes into row Index.
// Each reads EnteredValue and the rows' Tags and writes its results as
// number text into the Tags; it refuses an entry with a beep or a message
// box titled with the page title. None renders rows: the frame does that.
// Index is the row that received the entry; a routine may change it.

// Factor pages 1, 2, 3, 5, 8, 9 and the currency page 18.
void Convert_Standard(PageContext& c, int& Index);
void Convert_Speed(PageContext& c, int& Index);         // page 4
void Convert_Angle(PageContext& c, int& Index);         // page 6
void Convert_Temperature(PageContext& c, int& Index);   // page 7
void Convert_FuelUplift(PageContext& c, int& Index);    // page 10
void Convert_Endurance(PageContext& c, int& Index);     // page 11
void Convert_Range(PageContext& c, int& Index);         // page 12
void Convert_MachAS(PageContext& c, int& Index);        // page 13
void Convert_TrackTime(PageContext& c, int& Index);     // page 15
void Convert_WindTriangle(PageContext& c, int& Index);  // page 16
void Convert_WindComp(PageContext& c, int& Index);      // page 17

// Page 14: decodes the typed group in EntryText into the rows' captions.
void Convert_Snowtam(PageContext& c);

// Sets the unit captions and UnitFactor of the page PageIndex (the currency
// page asks the rate store, which may first offer a download).
void LoadUnits(PageContext& c);

} // namespace vex
