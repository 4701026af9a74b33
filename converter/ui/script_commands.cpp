// The script's command words and what each line does to the window.
#include "script_commands.h"

#include "event_text.h"
#include "menu.h"
#include "script_dialogs.h"
#include "script_show.h"

#include <cctype>
#include <ostream>

namespace vex {

namespace {

// The key code a typed character's key release carries: letters and digits
// their upper-case code; other characters a code the converter ignores.
int KeyCodeOfCharacter(unsigned char c)
{
    if (std::isalnum(c))
        return std::toupper(c);
    if (c == ' ')
        return 32;
    return 0;
}

// A physical key: its press with the character, then its release with the
// key code (unless the press ended the program).
void PressKey(Menu& m, int ascii, int code)
{
    int key = ascii;
    m.Form_KeyPress(key);
    if (m.Ended())
        return;
    m.Form_KeyUp(code);
}

void TypeText(Menu& m, const std::string& text)
{
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '=')
            PressKey(m, KeyReturn, KeyReturn); // "=" is a second Enter key
        else
            PressKey(m, c, KeyCodeOfCharacter(c));
        if (m.Ended())
            break;
    }
}

const ScriptCommand kCommands[] = {
    {"page", ScriptArgument::Number, 1, kPageCount, HiddenWhen::PageShown,
     [](ScriptRun& r, const ScriptArgs& a) { r.menu.LabMenu_Click(a.number); }},
    {"menu", ScriptArgument::None, 0, 0, HiddenWhen::MenuShown,
     [](ScriptRun& r, const ScriptArgs&) { r.menu.LabelMenu_Click(); }},
    {"fkey", ScriptArgument::Number, 1, 12, HiddenWhen::Never,
     [](ScriptRun& r, const ScriptArgs& a) { r.menu.Form_KeyUp(KeyF1 + a.number - 1); }},
    {"type", ScriptArgument::Text, 0, 0, HiddenWhen::Never,
     [](ScriptRun& r, const ScriptArgs& a) { TypeText(r.menu, a.text); }},
    {"enter", ScriptArgument::None, 0, 0, HiddenWhen::Never,
     [](ScriptRun& r, const ScriptArgs&) { PressKey(r.menu, KeyReturn, KeyReturn); }},
    {"escape", ScriptArgument::None, 0, 0, HiddenWhen::Never,
     [](ScriptRun& r, const ScriptArgs&) { PressKey(r.menu, KeyEscape, KeyEscape); }},
    {"backspace", ScriptArgument::None, 0, 0, HiddenWhen::Never,
     [](ScriptRun& r, const ScriptArgs&) { PressKey(r.menu, KeyBack, KeyBack); }},
    {"row", ScriptArgument::Number, 1, 8, HiddenWhen::MenuShown,
     [](ScriptRun& r, const ScriptArgs& a) { r.menu.LabValue_Click(a.number); }},
    {"op", ScriptArgument::Number, 1, 5, HiddenWhen::PanelsHidden,
     [](ScriptRun& r, const ScriptArgs& a) { r.menu.LabOP_Click(a.number); }},
    {"mem", ScriptArgument::Number, 0, 2, HiddenWhen::PanelsHidden,
     [](ScriptRun& r, const ScriptArgs& a) { r.menu.LabMEM_Click(a.number); }},
    {"clear", ScriptArgument::None, 0, 0, HiddenWhen::MenuShown,
     [](ScriptRun& r, const ScriptArgs&) { r.menu.LabC_Click(); }},
    {"digits", ScriptArgument::None, 0, 0, HiddenWhen::PanelsHidden,
     [](ScriptRun& r, const ScriptArgs&) { r.menu.LabDEC_Click(); }},
    {"answer", ScriptArgument::Text, 0, 0, HiddenWhen::Never,
     [](ScriptRun& r, const ScriptArgs& a) { r.dialogs.inputs.emplace_back(a.text); }},
    {"cancel", ScriptArgument::None, 0, 0, HiddenWhen::Never,
     [](ScriptRun& r, const ScriptArgs&) { r.dialogs.inputs.emplace_back(std::nullopt); }},
    {"yes", ScriptArgument::None, 0, 0, HiddenWhen::Never,
     [](ScriptRun& r, const ScriptArgs&) { r.dialogs.answers.push_back(true); }},
    {"no", ScriptArgument::None, 0, 0, HiddenWhen::Never,
     [](ScriptRun& r, const ScriptArgs&) { r.dialogs.answers.push_back(false); }},
    // Ctrl+C and Ctrl+V: the menu itself decides what they do while the
    // page menu is shown (a copy takes the display, a paste does nothing).
    {"copy", ScriptArgument::None, 0, 0, HiddenWhen::Never,
     [](ScriptRun& r, const ScriptArgs&) {
         r.out << "clipboard " << platform::EscapeEventText(r.menu.CopyText()) << "\n";
     }},
    {"paste", ScriptArgument::Text, 0, 0, HiddenWhen::Never,
     [](ScriptRun& r, const ScriptArgs& a) { r.menu.Paste(a.text); }},
    {"show", ScriptArgument::None, 0, 0, HiddenWhen::Never,
     [](ScriptRun& r, const ScriptArgs&) { PrintShow(r.menu, r.out); }},
    {"close", ScriptArgument::None, 0, 0, HiddenWhen::Never,
     [](ScriptRun& r, const ScriptArgs&) { r.menu.Form_QueryUnload(); }},
};

} // namespace

std::span<const ScriptCommand> ScriptCommands()
{
    return kCommands;
}

bool IsHidden(HiddenWhen when, const Menu& m)
{
    switch (when) {
    case HiddenWhen::MenuShown: return !m.PageShown();
    case HiddenWhen::PageShown: return m.PageShown();
    case HiddenWhen::PanelsHidden: return !(m.PageShown() && m.PanelsVisible());
    case HiddenWhen::Never: break;
    }
    return false;
}

} // namespace vex
