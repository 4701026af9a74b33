#pragma once
#include "catalogue.h"
#include "converter_state.h"
#include "dialogs.h"

#include <array>
#include <string>

namespace vex {

// Key codes: the characters Form_KeyPress acts on beyond the printable ones,
// and the codes of the key releases Form_KeyUp acts on.
enum KeyCode : int {
    KeyBack = 8, KeyReturn = 13, KeyEscape = 27,
    KeyF1 = 112, KeyF10 = 121, KeyF11 = 122, KeyF12 = 123,
};

// The converter window's logic over a plain model of its controls. The Qt
// window draws this model and forwards every click and key here; the script
// driver does the same without a window. The event procedures keep the
// classic names: control + "_" + event.
class Menu {
public:
    Menu(Dialogs& dialogs, const Regional& regional, const std::string& folder);

    // Window events.
    // The window is created: the page menu shows, no page is chosen.
    void Form_Load();
    // The window is activated (once, at start): the regional symbols are
    // found, with a warning when they cannot be told apart.
    void Form_Activate();
    // The per-user settings folder could not be made ready at start
    // (`problem` says what went wrong): a person at the window is told, as
    // the settings may then not be kept.
    void ShowStartProblem(const std::string& problem);
    // The window is closed: the program ends.
    void Form_QueryUnload();
    // A key press with its character: digits, the decimal key, Backspace and
    // the operator keys build the entry (the typed group on a text page).
    void Form_KeyPress(int& KeyAscii);
    // A key release with its key code: Enter gives the result (or decodes a
    // text page), Escape clears the page or, on the page menu, ends the
    // program; F1 to F12 open their pages, from the page menu and from a page.
    void Form_KeyUp(int KeyCode);

    // Clicks.
    // A page button of the page menu (LabMenu 1 to kPageCount): opens that
    // page.
    void LabMenu_Click(int Index);
    // The "Menu" button on a page (LabelMenu): back to the page menu.
    void LabelMenu_Click();
    // A row's value (LabValue 1 to 8): the entry goes into the row, or the
    // row's value becomes the entry.
    void LabValue_Click(int Index);
    // An operator label (LabOP 1 "+", 2 "-", 3 "x", 4 and 5 the two halves
    // of the divide sign).
    void LabOP_Click(int Index);
    // The "C" button: clears the entry and the page's rows.
    void LabC_Click();
    // A memory button (LabMEM 0 "MRC", 1 "M+", 2 "M-"; on the currency page
    // "Rates", "Set" and "i").
    void LabMEM_Click(int Index);
    // The digits button (LabDEC): the next number of decimals shown.
    void LabDEC_Click();

    // The clipboard (Ctrl+C, Ctrl+V; menu_clipboard.cpp says what each takes).
    // `focusedRow` (1 to 8, 0 for none) is the row under the window's focus
    // mark, which the window copies instead of the selected row.
    std::string CopyText(int focusedRow = 0) const;
    void Paste(const std::string& text);
    // The display's whole text, as a screen reader reads it and a copy
    // takes it: on a text page whose display shows only the end of a
    // longer entry, the whole entry; else the display.
    std::string WholeDisplay() const;

    // Procedures the window's events share.
    // The result: completes the pending operation, as Enter and a row click
    // ask for it.
    void Equals();
    // Shows the entry in the calculator display.
    void DisplayValue();
    // Marks row Index as the selected row.
    void SetButtonColor(int Index);
    // Renders every row's caption from its Tag.
    void DisplayTags();

    // The window's keyboard use beyond the classic keys (menu_navigation.cpp).
    // The window caption: " vexAEROMATE", followed by " - " and the page
    // title while a page is shown.
    std::string Caption() const;
    // Whether `row` is 1 to 8 and used by the page shown (has a unit caption).
    bool RowUsed(int row) const;
    // The nearest used row after row `from` in the direction of `step` (+1 or
    // -1); 0 when there is none.
    int NextUsedRow(int from, int step) const;

    // The control model, read by the view and the script driver.
    const ConverterState& State() const { return s_; }
    bool PageShown() const { return pageShown_; }
    bool PanelsVisible() const { return panelsVisible_; }
    bool Ended() const { return ended_; }
    // "MRC" is amber while the memory holds a value.
    bool MrcAmber() const { return s_.calc.MemoryValue != 0; }
    // The operator whose label is amber.
    Operator AmberOperator() const { return s_.calc.amber; }
    const std::string& DigitsCaption() const { return decCaption_; }
    const std::array<std::string, 3>& MemoryCaptions() const { return memCaptions_; }

private:
    // The catalogue entry of the page shown (the blank entry before any).
    const PageDefinition& Page() const { return PageCatalogue(s_.PageIndex); }
    // An operator, or the result for Operator::None.
    void PressOperator(Operator op);
    // A text page decodes its entry (Enter, a click on a row).
    void DecodeText();
    void DigitKey(int digit);

    ConverterState s_;
    Dialogs& dialogs_;
    bool pageShown_ = false;
    bool panelsVisible_ = true;
    bool ended_ = false;
    // The digits button: its caption, and its Tag, the digits pattern.
    std::string decCaption_ = "0,00";
    std::string decTag_ = "0.00";
    std::array<std::string, 3> memCaptions_{"MRC", "M+", "M-"};
};

} // namespace vex
