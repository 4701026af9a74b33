// Value entry: keys, the display, row clicks and the row mark.
#include "menu.h"

#include "number_format.h"
#include "number_text.h"
#include "text_page.h"
#include "utf8_text.h"

#include <cmath>
#include <string_view>

namespace vex {

namespace {

bool Contains(const std::string& text, const std::string& what)
{
    return !what.empty() && text.find(what) != std::string::npos;
}

// Whole-number entries stop short of 10^15: from there on the number text
// takes the exponent form and digits would land behind the exponent.
constexpr double kEntryLimit = 1e15;

} // namespace

void Menu::Form_KeyPress(int& KeyAscii)
{
    if (!pageShown_)
        return;
    if (s_.entryKind == EntryKind::Text) {
        FrameContext c{s_, dialogs_};
        TextEntryKey(c, KeyAscii, *Page().textEntry);
        return;
    }
    if (s_.calc.OperatorPressed) {
        ResetScratchPad(s_);
        ResetPage(s_);
    }
    const std::string& dec = s_.DecimalSymbol;
    switch (KeyAscii) {
    case '0': case '1': case '2': case '3': case '4':
    case '5': case '6': case '7': case '8': case '9':
        DigitKey(KeyAscii - '0');
        break;
    case ',': case '.':
        // An exponent text takes no decimal symbol behind its exponent.
        if (!Contains(s_.EntryText, dec) && s_.EntryText.find_first_of("eE") == std::string::npos) {
            s_.EntryText += dec;
            s_.EntryTyped = true;
        }
        break;
    case KeyBack:
        if (!s_.EntryText.empty()) {
            // Remove one character (a UTF-8 sequence as a whole).
            s_.EntryText.erase(LastCharacterStart(s_.EntryText));
            if (s_.EntryText.size() >= dec.size() && s_.EntryText.compare(s_.EntryText.size() - dec.size(), dec.size(), dec) == 0)
                s_.EntryText.erase(s_.EntryText.size() - dec.size());
            // An exponent whose digits are gone goes with them: "1.5E-" is no
            // number, "1.5" is.
            const size_t e = s_.EntryText.find_first_of("eE");
            if (e != std::string::npos && s_.EntryText.find_first_of("0123456789", e) == std::string::npos)
                s_.EntryText.erase(e);
            s_.EnteredValue = CGetal(s_.EntryText, s_.regional);
            DisplayValue();
        }
        break;
    case '+': PressOperator(Operator::Add); break;
    case '-': PressOperator(Operator::Subtract); break;
    case '*': case 'X': case 'x': PressOperator(Operator::Multiply); break;
    case '/': PressOperator(Operator::Divide); break;
    default: break;
    }
}

void Menu::DigitKey(int digit)
{
    const std::string& dec = s_.DecimalSymbol;
    const std::string& t = s_.display;
    // Characters after the first decimal symbol of the display.
    const size_t at = t.find(dec);
    const size_t whole = at == std::string::npos ? 0 : CharacterCount(t.substr(0, at)) + 1;
    if (CharacterCount(t) - whole >= 14) {
        dialogs_.Beep();
        return;
    }
    if (s_.EntryText.find_first_of("eE") != std::string::npos) {
        dialogs_.Beep(); // an exponent text takes no more digits
        return;
    }
    if (Contains(s_.EntryText, dec)) {
        const std::string text = s_.EntryText + static_cast<char>('0' + digit);
        const double value = CGetal(text, s_.regional);
        if (std::fabs(value) >= kEntryLimit) {
            dialogs_.Beep();
            return;
        }
        s_.EntryText = text;
        s_.EnteredValue = value;
    } else {
        const bool negative = !t.empty() && t[0] == '-';
        const double magnitude = std::fabs(s_.EnteredValue) * 10 + digit;
        if (magnitude >= kEntryLimit) {
            dialogs_.Beep();
            return;
        }
        s_.EnteredValue = negative ? -magnitude : magnitude;
        // A negative entry keeps its sign while its value is still zero.
        s_.EntryText = (negative && magnitude == 0) ? "-0" : NumberText(s_.EnteredValue, s_.regional);
    }
    s_.EntryTyped = true;
    DisplayValue();
}

void Menu::Form_KeyUp(int KeyCode)
{
    if (pageShown_) {
        if (KeyCode == KeyReturn) {
            if (s_.calc.PendingOperator != Operator::None) {
                Equals();
            } else if (s_.entryKind == EntryKind::Text) {
                DecodeText();
            }
        } else if (KeyCode == KeyEscape) {
            LabC_Click();
        } else if (KeyCode >= KeyF1 && KeyCode <= KeyF12) {
            // A function key opens its page from a page too, as from the menu.
            LabMenu_Click(PageOfFunctionKey(KeyCode - KeyF1 + 1));
        }
        return;
    }
    if (KeyCode == KeyEscape) {
        Form_QueryUnload();
    } else if (KeyCode >= KeyF1 && KeyCode <= KeyF12) {
        LabMenu_Click(PageOfFunctionKey(KeyCode - KeyF1 + 1));
    }
}

void Menu::DecodeText()
{
    PageContext c{s_, dialogs_};
    // A decoded text is no longer one being typed; a refused one still is.
    if (Page().decode(c))
        s_.EntryTyped = false;
}

void Menu::DisplayValue()
{
    const std::string& dec = s_.DecimalSymbol;
    const std::string& entry = s_.EntryText;
    if (!Contains(entry, dec)) {
        std::string text = FormatNumber(s_.EnteredValue, "#,##0", s_.regional);
        if (!entry.empty() && entry[0] == '-' && (text.empty() || text[0] != '-'))
            text = "-" + text; // "-0" while a negative entry is begun
        s_.display = text + dec;
    } else if (entry.find_first_of("eE") != std::string::npos) {
        s_.display = entry;
    } else {
        // The whole part is the entry's own digits: the value may have been
        // rounded up into them (99999999999999.9999 is 1E+14 as a double).
        // They are at most 15, so they read back exactly.
        const size_t at = entry.find(dec);
        const bool negative = s_.EnteredValue < 0 || (!entry.empty() && entry[0] == '-');
        const std::string_view whole = std::string_view(entry).substr(0, at).substr(entry[0] == '-' ? 1 : 0);
        std::string text = negative ? "-" : "";
        text += FormatNumber(std::fabs(CGetal(whole, s_.regional)), "#,##0", s_.regional);
        text += dec;
        text += entry.substr(at + dec.size());
        s_.display = text;
    }
    s_.displayFontPt = DisplayFontPt(s_.display);
}

void Menu::LabValue_Click(int Index)
{
    const PageDefinition& page = Page();
    if (s_.entryKind == EntryKind::Text) {
        DecodeText();
        return;
    }
    PageContext c{s_, dialogs_};
    if (s_.rows[static_cast<size_t>(Index)].unit.empty())
        return;
    if (s_.calc.PendingOperator != Operator::None) {
        // The pending operation is dropped: the entry goes in as typed.
        s_.calc.PendingOperator = Operator::None;
        Equals();
    }
    // A typed entry goes into the row, also a 0 or the row's own value; an
    // empty entry, or a value taken from a row, selects the row.
    const double r = s_.TagValue(Index);
    if (s_.EntryTyped || (s_.EnteredValue != 0 && s_.EnteredValue != r)) {
        if (page.resultOnly && page.resultOnly(Index)) {
            dialogs_.Beep();
            return;
        }
        page.convert(c, Index);
        DisplayTags();
        ResetScratchPad(s_);
        SetButtonColor(Index);
        if (!c.notice.empty())
            dialogs_.Notice(MsgIcon::Information, s_.title, c.notice);
        return;
    }
    SetButtonColor(Index);
    s_.EntryText = s_.rows[static_cast<size_t>(Index)].tag;
    s_.EnteredValue = ReadNumberText(s_.EntryText, s_.regional);
    s_.EntryTyped = false;
    DisplayValue();
}

void Menu::SetButtonColor(int Index)
{
    for (int n = 1; n <= kRowCount; ++n)
        s_.rows[static_cast<size_t>(n)].colour = RowColour::Normal;
    if (Index >= 1 && Index <= kRowCount)
        s_.rows[static_cast<size_t>(Index)].colour = RowColour::Selected;
}

} // namespace vex
