// The clipboard: what Ctrl+C copies and how Ctrl+V enters a pasted number.
//
// Copy takes, in this order:
// - on the page menu: the display;
// - on the Snowtam page: the decoded rows, one "caption: value" line for
//   each row that has a unit caption and a decoded text, joined by LF (no LF
//   after the last); the display while nothing is decoded;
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
// entry applies. The text is read so:
// - blanks are dropped (space, tab, CR, LF, no-break and thin spaces), and
//   so is the regional grouping symbol when it is neither "." nor ","
//   (U+202F in fr_FR);
// - "-" may stand first only;
// - "." and ",": when the text holds only one of them once, it is the
//   decimal symbol whatever the region. One of them held more than once is
//   the grouping symbol when it is the regional one, else no number. When
//   both occur, the one that is the regional decimal symbol is the decimal
//   symbol (once) and the other the grouping symbol, dropped; so "1,234.5"
//   in en_US and "1.234,5" in de_DE both enter 1234.5. A grouping symbol
//   stands between two digits and before the decimal symbol;
// - at least one digit, at most 15 whole digits and 14 after the decimal
//   symbol (what the typed entry takes).
// Anything else beeps and leaves the entry as it was. On the Snowtam page
// the text is the group: digits and "/" (blanks dropped), one to eight
// characters. On the page menu a paste does nothing, as keys do there.
#include "menu.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

namespace vex {

namespace {

bool At(const std::string& text, size_t i, const std::string& what)
{
    return !what.empty() && text.compare(i, what.size(), what) == 0;
}

// The bytes of a blank at position i of text, 0 when none starts there.
size_t BlankAt(const std::string& text, size_t i)
{
    static const char* const blanks[] = {" ", "\t", "\r", "\n", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"};
    for (const char* b : blanks)
        if (At(text, i, b))
            return std::strlen(b);
    return 0;
}

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The key characters of a pasted number: an optional "-", digits and at
// most one "." (the decimal key); nullopt when the text is no number the
// entry takes.
std::optional<std::string> NumberKeys(const std::string& text, const Regional& r)
{
    const bool ownGroup = r.group != "." && r.group != ",";
    const bool ownDecimal = r.decimal != "." && r.decimal != ",";
    // The text reduced to digits, "-", "." and ","; 'd' stands for a
    // regional decimal symbol that is neither "." nor ",".
    std::string marks;
    for (size_t i = 0; i < text.size();) {
        size_t skip = BlankAt(text, i);
        if (skip == 0 && ownGroup && At(text, i, r.group))
            skip = r.group.size();
        if (skip > 0) {
            i += skip;
        } else if (ownDecimal && At(text, i, r.decimal)) {
            marks += 'd';
            i += r.decimal.size();
        } else if (IsDigit(text[i]) || text[i] == '-' || text[i] == '.' || text[i] == ',') {
            marks += text[i++];
        } else {
            return std::nullopt;
        }
    }
    if (marks.find('-', 1) != std::string::npos)
        return std::nullopt;

    std::string kinds; // the separator kinds, in order of first appearance
    for (char c : marks)
        if ((c == '.' || c == ',' || c == 'd') && kinds.find(c) == std::string::npos)
            kinds += c;
    auto count = [&](char k) { return static_cast<size_t>(std::count(marks.begin(), marks.end(), k)); };
    const char regionalDecimal = ownDecimal ? 'd' : r.decimal[0];
    char decimal = 0, group = 0;
    if (kinds.size() == 1) {
        if (count(kinds[0]) == 1)
            decimal = kinds[0];
        else if (!ownGroup && kinds[0] == r.group[0])
            group = kinds[0];
        else
            return std::nullopt;
    } else if (kinds.size() == 2) {
        if (kinds.find(regionalDecimal) == std::string::npos || count(regionalDecimal) != 1)
            return std::nullopt;
        decimal = regionalDecimal;
        group = kinds[0] == decimal ? kinds[1] : kinds[0];
    } else if (kinds.size() > 2) {
        return std::nullopt;
    }

    std::string keys;
    size_t whole = 0, fraction = 0;
    bool afterDecimal = false, significant = false;
    for (size_t i = 0; i < marks.size(); ++i) {
        const char c = marks[i];
        if (c == '-') {
            keys += c;
        } else if (c == group) {
            if (afterDecimal || i == 0 || !IsDigit(marks[i - 1]) || i + 1 == marks.size() || !IsDigit(marks[i + 1]))
                return std::nullopt;
        } else if (c == decimal) {
            afterDecimal = true;
            keys += '.';
        } else {
            keys += c;
            if (afterDecimal)
                ++fraction;
            else if (significant || c != '0') {
                significant = true;
                ++whole;
            }
        }
    }
    if (keys.find_first_of("0123456789") == std::string::npos || whole > 15 || fraction > 14)
        return std::nullopt;
    return keys;
}

// The key characters of a pasted Snowtam group: digits and "/", one to
// eight, blanks dropped.
std::optional<std::string> SnowtamKeys(const std::string& text)
{
    std::string keys;
    for (size_t i = 0; i < text.size();) {
        if (const size_t skip = BlankAt(text, i)) {
            i += skip;
            continue;
        }
        if (!IsDigit(text[i]) && text[i] != '/')
            return std::nullopt;
        keys += text[i++];
    }
    if (keys.empty() || keys.size() > 8)
        return std::nullopt;
    return keys;
}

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
        return text.empty() ? s_.display : text;
    }
    int selected = 0;
    for (int n = 1; n <= kRowCount; ++n)
        if (s_.rows[static_cast<size_t>(n)].colour == RowColour::Selected)
            selected = n;
    // In the window the row under the focus mark is copied instead.
    const bool focused =
        focusedRow >= 1 && focusedRow <= kRowCount && !s_.rows[static_cast<size_t>(focusedRow)].unit.empty();
    const int copied = focused ? focusedRow : selected;
    if (copied == 0)
        return s_.display;
    const std::string& taken = s_.rows[static_cast<size_t>(selected)].tag;
    const bool typing =
        s_.EntryTyped || (!s_.EntryText.empty() && s_.EntryText != "0" && (selected == 0 || s_.EntryText != taken));
    return typing ? s_.display : s_.rows[static_cast<size_t>(copied)].value;
}

void Menu::Paste(const std::string& text)
{
    if (!pageShown_)
        return;
    const std::optional<std::string> keys =
        s_.entryKind == EntryKind::Text ? SnowtamKeys(text) : NumberKeys(text, s_.regional);
    if (!keys) {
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
