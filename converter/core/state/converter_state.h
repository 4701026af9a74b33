#pragma once
#include "calculator.h"
#include "page_ids.h"
#include "page_records.h"
#include "dialogs.h"
#include "regional.h"

#include <array>
#include <string>
#include <utility>

namespace vex {

// The dark blue of normal row texts and the light blue of the selected row.
enum class RowColour { Normal, Selected };

// One row of the page shown: the unit caption (LabUnit), the shown value
// (LabValue caption), the full-precision value as number text (LabValue Tag),
// the value's font size and the colour of value and unit.
struct Row {
    std::string unit;
    std::string value;
    std::string tag = "0";
    double fontPt = 12;
    RowColour colour = RowColour::Normal;
    // On pages where an empty row and a 0 differ (an input not yet given and
    // one given as 0 both hold the Tag "0"): the row holds a value. The page
    // routine keeps it; clearing the rows clears it.
    bool set = false;
};

// The rows of the page shown, 1 to 8; index 0 is never used.
using Rows = std::array<Row, kRowCount + 1>;

// What the entry of a page is: a number built by the digit keys and the
// calculator, or typed text that the page decodes (the Snowtam group).
enum class EntryKind { Number, Text };

// The converter's module-wide state: the entry, the page shown with its rows
// and factors, the regional symbols, the calculator, and the display.
struct ConverterState {
    double EnteredValue = 0;
    std::string EntryText;
    // The entry was typed on a number page (a digit key, or the decimal key
    // adding the decimal symbol) rather than taken from a row; a typed entry
    // goes into a row even when it is 0 or equals the row's value. Cleared
    // with the entry and when a row's value becomes the entry. On a text
    // page: the text was typed or pasted since it was last decoded.
    bool EntryTyped = false;
    std::string DecimalSymbol = ".";
    float Pi = 0;
    int PageIndex = 0;
    // The entry kind of the page PageIndex, from its catalogue entry.
    EntryKind entryKind = EntryKind::Number;
    Calculator calc;

    Regional regional;

    // The rows of the page shown.
    Rows rows{};
    // The value of row n as every reader takes it: its Tag read back as
    // number text (0 when the text is no number).
    double TagValue(int n) const;
    std::array<double, kRowCount + 1> UnitFactor{};
    // The page's title (the title label shows ShownTitle, which may say
    // more).
    std::string title;

    // The calculator display (LabCalc) and its font size.
    std::string display;
    double displayFontPt = 18;

    // The pages' own records (the wind pages', the currency page's).
    PageRecords records;

    // The folder that holds Tech/ with the settings file.
    std::string folder = ".";
};

// What a page routine works with: it reads the state (the entry, the unit
// factors, the regional symbols, Pi, the title, the settings folder) and
// changes only the rows of the page shown, the pages' records and, through
// the dialogs, what the person sees.
struct PageContext {
    PageContext(ConverterState& state, Dialogs& d) : s(state), rows(state.rows), records(state.records), dialogs(d) {}

    const ConverterState& s;
    Rows& rows;
    PageRecords& records;
    Dialogs& dialogs;

    // The page's own record (see PageRecords).
    template <class Record>
    Record& Own() { return records.Get<Record>(); }

    // Stores x as number text in row n's Tag.
    void SetTag(int n, double x);
    void Beep() { dialogs.Beep(); }
    // A message box titled with the page title.
    void PageMessage(MsgIcon icon, const std::string& text) { dialogs.Message(icon, s.title, text); }
    // A notice of what the routine did beyond the rows it was asked for
    // (information icon, titled with the page title); the frame gives it
    // once the rows show the routine's outcome (Dialogs::Notice).
    void PageNotice(std::string text) { notice = std::move(text); }
    std::string notice;
};

// The font size of the display for its text: the large 18 pt while it
// holds at most 11 characters, else 10 pt.
double DisplayFontPt(const std::string& display);

// What the frame's hooks of a page work with, beyond a page routine: the
// whole state (the currency page's own buttons clear the entry and reload
// the units; a text page's key rule builds the entry).
struct FrameContext : PageContext {
    FrameContext(ConverterState& state, Dialogs& d) : PageContext(state, d), frame(state) {}

    ConverterState& frame;
};

// Empties the entry and the display; keeps a pending calculation when an
// operator was pressed just before.
void ResetScratchPad(ConverterState& s);

// Empties the entry and the display of the page shown (empty on a text
// page, "0" and the decimal symbol elsewhere); the calculator's pending
// operation is not touched.
void ClearEntry(ConverterState& s);

// Clears the eight rows of the page shown (captions empty, Tags "0", no row
// set, colours and font sizes back to normal). Unit captions and factors
// stay.
void ResetPage(Rows& rows);
inline void ResetPage(ConverterState& s) { ResetPage(s.rows); }

} // namespace vex
