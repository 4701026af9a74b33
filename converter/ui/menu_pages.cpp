// The window's start, activation and page selection.
#include "menu.h"

#include "number_format.h"
#include "number_text.h"
#include "utf8_text.h"

#include <string_view>
#include <vector>

namespace vex {

namespace {

// The second character of a text, empty when it has none.
std::string SecondCharacter(const std::string& text)
{
    const std::vector<std::string_view> chars = SplitCharacters(text);
    return chars.size() < 2 ? std::string() : std::string(chars[1]);
}

} // namespace

Menu::Menu(Dialogs& dialogs, const Regional& regional, const std::string& folder)
    : dialogs_(dialogs)
{
    s_.regional = regional;
    s_.folder = folder;
}

void Menu::Form_Load()
{
    // The page area lies at the window's top left corner, hidden: the page
    // menu shows first. Size and pointer are the view's business.
    pageShown_ = false;
}

void Menu::Form_Activate()
{
    const Regional& r = s_.regional;
    const std::string g = SecondCharacter(FormatNumber(1000, "#,###", r));
    const std::string d = SecondCharacter(FormatNumber(3.0 / 2.0, "#.0", r));
    if (d == g) {
        const std::string x = SecondCharacter(NumberText(1.5, r));
        const std::string cr = "\r";
        dialogs_.Message(MsgIcon::Information, "Format Numbers",
            "The 'decimal symbol' and the 'digit grouping symbol'  on this computer are set-up the same." + cr + cr +
            "(e.g. standard atmosphere is displayed as 1" + x + "013" + x + "25)" + cr + cr +
            "This causes calculations to be incorrectly displayed.  We recommended you to change your settings into  1,013.25  or  1.013,25" + cr + cr +
            "You can modify your settings via the Windows - Control Panel - Regional and Language Settings - Numbers tab.");
    }
    s_.DecimalSymbol = SecondCharacter(NumberText(4.0 / 3.0, r));
    s_.display = "0" + s_.DecimalSymbol;
    s_.Pi = 3.1415927f;
    // The digits button's design-time caption is "0,00" in every locale;
    // from here on it shows two decimals in the regional form.
    decCaption_ = FormatNumber(0, "0.00", r);
}

void Menu::ShowStartProblem(const std::string& problem)
{
    dialogs_.Message(MsgIcon::Exclamation, "vexAEROMATE",
                     "The settings folder could not be prepared.\r\r" + problem);
}

void Menu::Form_QueryUnload()
{
    ended_ = true;
}

void Menu::LabMenu_Click(int Index)
{
    const PageDefinition& next = PageCatalogue(Index);
    // The typed text of a text page must not become the entry of a number
    // page.
    const bool leavingText = s_.entryKind == EntryKind::Text && next.entry != EntryKind::Text;
    SelectPage(s_, Index);
    if (leavingText)
        ClearEntry(s_);
    FrameContext c{s_, dialogs_};
    LoadUnits(c);
    ResetPage(s_);
    if (next.memoryButton)
        memCaptions_ = {next.ownButtons[0].caption, next.ownButtons[1].caption, next.ownButtons[2].caption};
    else
        memCaptions_ = {"MRC", "M+", "M-"};
    // A text page has no calculator, memory or digits buttons.
    panelsVisible_ = next.entry != EntryKind::Text;
    if (!panelsVisible_)
        ResetScratchPad(s_);
    pageShown_ = true;
}

void Menu::LabelMenu_Click()
{
    pageShown_ = false;
}

} // namespace vex
