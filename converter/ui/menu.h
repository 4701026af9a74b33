#pragma once
#include "converter_state.h"
#include "dialogs.h"

#include <array>
#include <string>

namespace vex {

// Key codes of the keys the converter reacts to on key release.
enum KeyCode : int {
    KeyBack = 8, KeyReturn = 13, KeyEscape = 27,
    KeyF1 = 112, KeyF10 = 121, KeyF11 = 122, KeyF12 = 123,
};

// The converter window's logic over a plain model of its controls. The Qt
// window draws this model and forwards every click and key here; the script
// driver does the same without a window.
class Menu {
public:
    Menu(Dialogs& dialogs, const Regional& regional, const std::string& folder);

    // Window events.
    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload();
    void Form_KeyPress(int& KeyAscii);
    void Form_KeyUp(int KeyCode);

    // Clicks.
    void LabMenu_Click(int Index);
    void LabelMenu_Click();
    void LabValue_Click(int Index);
    void LabOP_Click(int Index);
    void LabC_Click();
    void LabMEM_Click(int Index);
    void LabDEC_Click();

    // The clipboard (Ctrl+C, Ctrl+V; menu_clipboard.cpp says what each takes).
    std::string CopyText() const;
    void Paste(const std::string& text);

    // Procedures the window's events share.
    void DisplayValue();
    void SetButtonColor(int Index);
    void DisplayTags();

    // The window's keyboard use beyond the classic keys (menu_navigation.cpp).
    // The window caption: " vexAEROMATE", followed by " - " and the page
    // title while a page is shown.
    std::string Caption() const;
    // F1 to F12 (key codes 112 to 123) open their page also while a page is
    // shown, as on the page menu; other codes do nothing.
    void OpenPageOfFunctionKey(int KeyCode);
    // The nearest used row (one with a unit caption) after row `from` in the
    // direction of `step` (+1 or -1); 0 when there is none.
    int NextUsedRow(int from, int step) const;

    // The control model, read by the view and the script driver.
    const ConverterState& State() const { return s_; }
    ConverterState& MutableState() { return s_; }
    bool PageShown() const { return pageShown_; }
    bool PanelsVisible() const { return panelsVisible_; }
    bool Ended() const { return ended_; }
    bool MrcAmber() const { return MemoryValue != 0; }
    // The operator whose label is amber: 0 none, 1 "+", 2 "-", 3 "x", 4 divide.
    int AmberOperator() const { return amberOperator_; }
    const std::string& DigitsCaption() const { return decCaption_; }
    const std::string& DigitsPattern() const { return decTag_; }
    const std::array<std::string, 3>& MemoryCaptions() const { return memCaptions_; }

    double MemoryValue = 0;

private:
    void DigitKey(int digit);
    void RunPageRoutine(int& Index);
    // Hours and minutes of an hours value, minutes rounded and carried.
    std::string HoursMinutes(double hours) const;
    std::string Formatted(double v, const std::string& pattern) const;
    std::string SideLetter(double v, const char* positive, const char* negative, const std::string& pattern) const;

    ConverterState s_;
    Dialogs& dialogs_;
    bool pageShown_ = false;
    bool panelsVisible_ = true;
    bool ended_ = false;
    int amberOperator_ = 0;
    std::string decCaption_ = "0,00";
    std::string decTag_ = "0.00";
    std::array<std::string, 3> memCaptions_{"MRC", "M+", "M-"};
};

} // namespace vex
