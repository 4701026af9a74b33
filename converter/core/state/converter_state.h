#pragma once
#include "calculator.h"
#include "page_ids.h"
#include "dialogs.h"
#include "regional.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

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

// What the entry of a page is: a number built by the digit keys and the
// calculator, or typed text that the page decodes (the Snowtam group).
enum class EntryKind { Number, Text };

// A text page's decoded entry: the text and the part of it shown.
struct DecodedEntry {
    std::string entry;
    std::size_t part = 0;
};

// The converter's module-wide state: the entry, the page shown with its rows
// and factors, the regional symbols, the calculator, and the display.
struct ConverterState {
    double EnteredValue = 0;
    std::string EntryText;
    // The entry was typed on a number page (a digit key, or the decimal key
    // adding the decimal symbol) rather than taken from a row; a typed entry
    // goes into a row even when it is 0 or equals the row's value. Cleared
    // with the entry and when a row's value becomes the entry.
    bool EntryTyped = false;
    std::string DecimalSymbol = ".";
    float Pi = 0;
    int PageIndex = 0;
    // The entry kind of the page PageIndex, from its catalogue entry.
    EntryKind entryKind = EntryKind::Number;
    Calculator calc;

    Regional regional;

    // The rows of the page shown; index 0 is never used.
    std::array<Row, kRowCount + 1> rows{};
    // The value of row n as every reader takes it: its Tag read back as
    // number text (0 when the text is no number).
    double TagValue(int n) const;
    std::array<double, kRowCount + 1> UnitFactor{};
    // The page title as the title label shows it.
    std::string title;

    // The calculator display (LabCalc) and its font size.
    std::string display;
    double displayFontPt = 18;

    // What the rows of a text page show: the entry they were decoded from
    // and which of its parts (the runway of a report of several); none while
    // they show nothing decoded. Clearing the rows forgets it.
    std::optional<DecodedEntry> decoded;

    // The wind-triangle record, slots 0 to 8 (0 never used); it lives for
    // the whole run and is never cleared.
    std::array<float, 9> WindData{};

    // The folder that holds Tech/ with the settings file.
    std::string folder = ".";

    // The code of the user's own currency, "XXX" while none is set; set by
    // the rate store when the currency page loads or the code is set.
    std::string OwnCurrencyCode;
};

// What a page routine works with: the state and the way to the person.
struct PageContext {
    ConverterState& s;
    Dialogs& dialogs;

    // Stores x as number text in row n's Tag.
    void SetTag(int n, double x);
    void Beep() { dialogs.Beep(); }
    // A message box titled with the page title.
    void PageMessage(MsgIcon icon, const std::string& text) { dialogs.Message(icon, s.title, text); }
};

// The font size of the display for its text: the large 18 pt while it
// holds at most 11 characters, else 10 pt.
double DisplayFontPt(const std::string& display);

// Empties the entry and the display; keeps a pending calculation when an
// operator was pressed just before.
void ResetScratchPad(ConverterState& s);

// Empties the entry and the display of the page shown (empty on a text
// page, "0" and the decimal symbol elsewhere); the calculator's pending
// operation is not touched.
void ClearEntry(ConverterState& s);

// Clears the eight rows of the page shown (captions empty, Tags "0", no row
// set, colours and font sizes back to normal, nothing decoded). Unit
// captions and factors stay.
void ResetPage(ConverterState& s);

} // namespace vex
