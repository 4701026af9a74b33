#pragma once
#include "converter_state.h"
#include "page_ids.h"

#include <array>
#include <string>

namespace vex {

class RowCaptions;
struct TextEntryRule;

// How a page converts when an entry goes into row Index. It reads
// EnteredValue and the rows' Tags and writes its results as number text into
// the Tags; it refuses an entry with a beep or a message box titled with the
// page title. It does not render rows: the frame does that. Index is the row
// that received the entry; a routine may change the row to be marked.
using PageRoutine = void (*)(PageContext& c, int& Index);

// What a pasted text may be: a number, entered as if typed; a group of a
// report, digits and "/" (one to eight characters, blanks dropped) or a
// runway group of a METAR, entered as the group; or a text that replaces
// the entry as a whole (upper case, every run of blanks and line breaks one
// space), bounded by the page's text entry rule.
enum class PasteRule { Number, Group, Text };

// A button of a page's own: its caption, the name a screen reader says and
// its tool tip.
struct PageButton {
    const char* caption = "";
    const char* name = "";
    const char* toolTip = "";
};

// One page: its catalogue entry and what it adds to the frame. Everything a
// page does differently from the others is found here, so the window logic
// asks the page shown instead of testing page numbers. Rows are 1 to 8;
// index 0 of the arrays is never used.
struct PageDefinition {
    // The title strip's text and the window caption's page name; the title
    // of the page's message boxes.
    std::string title;
    // The title strip's text and the caption's page name while the page
    // shows what it shows, when they say more than `title` (ShownTitle).
    std::string (*shownTitle)(const ConverterState& s) = nullptr;
    // The page's button on the page menu: its caption, the name of its
    // picture (artwork/<name>.svg, 32 x 32), its place in reading order (1
    // is the top left button, three to a line) and the function key (1 to
    // 12) that opens the page from the menu and from a page; 0 none.
    std::string menuCaption;
    std::string artwork;
    int menuPlace = 0;
    int functionKey = 0;

    // The unit caption of each row; an empty caption marks a row the page
    // does not use.
    std::array<std::string, kRowCount + 1> units{};
    // The row factors of the factor pages; 0 on pages with a routine of
    // their own.
    std::array<double, kRowCount + 1> factors{};

    // Number pages: the routine that takes an entry into a row.
    PageRoutine convert = nullptr;
    // Rows that show results only: an entry there beeps and nothing happens.
    bool (*resultOnly)(int row) = nullptr;

    // Text pages: the rule of the typed text (its keys, its length, how
    // much of it the display shows, how long a paste may be), and the
    // decoding of it (on Enter and on a click on any row): true when it
    // decoded the text, false when it refused it.
    EntryKind entry = EntryKind::Number;
    // What a pasted text may be (Ctrl+V).
    PasteRule paste = PasteRule::Number;
    // A paste that the rule refuses: the page may say what the text is
    // instead of the beep that refuses it elsewhere.
    void (*pasteRefused)(PageContext& c, const std::string& text) = nullptr;
    const TextEntryRule* textEntry = nullptr;
    bool (*decode)(PageContext& c) = nullptr;

    // The general rendering pass covers rows 1 to renderedRows; the page
    // sets the captions of any later rows itself.
    int renderedRows = kRowCount;
    // The page's own caption rules, applied after the general pass.
    void (*captions)(RowCaptions& r) = nullptr;

    // Unit captions and factors that come from elsewhere than this entry
    // (the currency page's rate store); called after the entry's own are
    // taken.
    void (*loadUnits)(PageContext& c, std::array<std::string, kRowCount + 1>& units,
                      std::array<double, kRowCount + 1>& factors) = nullptr;
    // With memoryButton set the three memory buttons are the page's own
    // (ownButtons, in the order of LabMEM 0 to 2) and the calculator's
    // memory is not touched.
    void (*memoryButton)(FrameContext& c, int Index) = nullptr;
    std::array<PageButton, 3> ownButtons{};
};

// The catalogue entry of page 1 to kPageCount; page 0 is the blank entry of
// the time before the first page is chosen.
const PageDefinition& PageCatalogue(int page);

// The page menu: three buttons to a line, as many lines as the places need.
constexpr int kMenuColumns = 3;
int MenuLineCount();
// The page whose button stands at menu place 1 to kMenuColumns *
// MenuLineCount(), 0 for an empty place.
int PageAtMenuPlace(int place);

// The function key (1 to 12) that opens a page from the menu, 0 for none.
int FunctionKeyOfPage(int page);
// The page that function key 1 to 12 opens, 0 for none.
int PageOfFunctionKey(int key);

// Makes `page` the page shown: PageIndex, its title and its entry kind.
void SelectPage(ConverterState& s, int page);

// The title of the page shown as the title strip, the window caption and a
// screen reader give it: its title, or what the page's shownTitle makes of
// it now (the Runway Condition page adds which runway of how many).
std::string ShownTitle(const ConverterState& s);

// Sets the unit captions and UnitFactor of the page PageIndex (the currency
// page asks the rate store, which may first offer a download).
void LoadUnits(FrameContext& c);

} // namespace vex
