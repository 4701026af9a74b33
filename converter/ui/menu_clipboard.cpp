// The clipboard: what Ctrl+C copies and how Ctrl+V enters a pasted number.
//
// Copy takes, in this order:
// - on the page menu: the display;
// - on a text page (Snowtam, Runway Condition): the decoded rows, one
//   "caption: value" line for each row that has a unit caption and a
//   decoded text, joined by LF (no LF after the last); while nothing is
//   decoded the whole entry, also where the display shows only its end;
// - while an entry is being typed: the display. An entry is being typed
//   when a key built it (EntryTyped, so a typed 0 counts too), or when it is
//   not the empty entry (EntryText "" or "0", as a cleared or converted entry
//   leaves it) and is not the selected row's own value taken into the entry by
//   clicking the row: a leading minus and the calculator's or the memory's
//   result make one as well;
// - the selected row (the row shown in the selection colour: the last row
//   clicked, unselected when a page opens or its rows are cleared), or in
//   the window the row under the focus mark: its value caption as the label
//   shows it;
// - with no row selected: the display.
//
// Paste replaces the entry with a number, typed key by key through
// Form_KeyPress as if the person had typed it, so every rule of the typed
// entry applies; the paste scanners (paste_keys.h) say which texts are
// numbers in which region, and on the Snowtam page which are groups. A text
// of more than kPasteCharacterLimit characters, and anything the scanner
// refuses, beeps and leaves the entry as it was; a page may say instead
// what a refused text is (the Snowtam page points a report of today's
// format to the Runway Condition page). A page that reads whole
// reports (PasteRule::Text) takes the pasted text as a whole instead, up to
// the limit of its text entry rule; a longer text is refused with a message
// that says so, as a pasted report may be cut without the person noticing.
// On the page menu a paste does nothing, as keys do there.
#include "menu.h"

#include "paste_keys.h"
#include "text_page.h"
#include "utf8_text.h"

#include <optional>
#include <utility>

namespace vex {

namespace {

// A number the entry takes is some thirty characters; a longer text is
// refused before it is read, so a huge clipboard cannot hold the window.
constexpr std::size_t kPasteCharacterLimit = 1000;

} // namespace

std::string Menu::CopyText(int focusedRow) const
{
    if (!pageShown_)
        return s_.display;
    if (s_.entryKind == EntryKind::Text) {
        std::string text;
        for (int n = 1; n <= kRowCount; ++n) {
            const Row& row = s_.rows[static_cast<size_t>(n)];
            if (row.unit.empty() || row.value.empty())
                continue;
            if (!text.empty())
                text += '\n';
            text += row.unit + ": " + row.value;
        }
        return text.empty() ? WholeDisplay() : text;
    }
    int selected = 0;
    for (int n = 1; n <= kRowCount; ++n)
        if (s_.rows[static_cast<size_t>(n)].colour == RowColour::Selected)
            selected = n;
    // In the window the row under the focus mark is copied instead.
    const int copied = RowUsed(focusedRow) ? focusedRow : selected;
    if (copied == 0)
        return s_.display;
    const std::string& taken = s_.rows[static_cast<size_t>(selected)].tag;
    const bool typing =
        s_.EntryTyped || (!s_.EntryText.empty() && s_.EntryText != "0" && (selected == 0 || s_.EntryText != taken));
    return typing ? s_.display : s_.rows[static_cast<size_t>(copied)].value;
}

std::string Menu::WholeDisplay() const
{
    // A text entry's display is its end (ShowEntry); a calculator result on
    // a text page is shown whole, in the number's own form.
    const std::string& d = s_.display;
    const std::string& entry = s_.EntryText;
    const bool showsEnd = pageShown_ && s_.entryKind == EntryKind::Text && !d.empty() && entry.size() > d.size() &&
                          entry.compare(entry.size() - d.size(), d.size(), d) == 0;
    return showsEnd ? entry : d;
}

void Menu::Paste(const std::string& text)
{
    if (!pageShown_)
        return;
    const PageDefinition& page = Page();
    const std::size_t limit = page.paste == PasteRule::Text ? page.textEntry->pasteLimit : kPasteCharacterLimit;
    if (text.size() > limit && CharacterCount(text) > limit) {
        if (page.paste == PasteRule::Text)
            dialogs_.Message(MsgIcon::Exclamation, s_.title,
                             "The text is longer than " + std::to_string(limit) + " characters.");
        else
            dialogs_.Beep();
        return;
    }
    if (page.paste == PasteRule::Text) {
        // A clipboard of blanks only would wipe the typed text for nothing.
        std::string entry = PastedText(text);
        if (entry.find_first_not_of(' ') == std::string::npos) {
            dialogs_.Beep();
            return;
        }
        SetTextEntry(s_, std::move(entry), *page.textEntry);
        return;
    }
    const std::optional<std::string> keys =
        page.paste == PasteRule::Group ? SnowtamKeys(text) : NumberKeys(text, s_.regional);
    if (!keys) {
        PageContext c{s_, dialogs_};
        if (page.pasteRefused)
            page.pasteRefused(c, text);
        else
            dialogs_.Beep();
        return;
    }
    // The pasted number replaces the entry; a pending calculation stays, so
    // a paste after "5 +" is the second operand.
    ClearEntry(s_);
    for (char c : *keys) {
        int key = static_cast<unsigned char>(c);
        Form_KeyPress(key);
    }
}

} // namespace vex
