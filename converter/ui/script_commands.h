#pragma once
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace vex {

class Menu;
class ScriptDialogs;

// What a script line works on.
struct ScriptRun {
    Menu& menu;
    ScriptDialogs& dialogs;
    std::ostream& out;
};

// What follows a command word: nothing, a whole number in the command's
// range, or free text (the rest of the line, possibly empty).
enum class ScriptArgument { None, Number, Text };

// When the control a command clicks is hidden, so that the line does
// nothing: never, while the page menu is shown, while a page covers the
// menu, or while the calculator panels are hidden (on the menu and on the
// Snowtam page).
enum class HiddenWhen { Never, MenuShown, PageShown, PanelsHidden };

// The argument of a parsed line: the number of a Number command, the text
// of a Text command.
struct ScriptArgs {
    int number = 0;
    std::string text;
};

struct ScriptCommand {
    std::string_view word;
    ScriptArgument argument;
    int lo, hi; // the range of a Number argument
    HiddenWhen hiddenWhen;
    void (*action)(ScriptRun& run, const ScriptArgs& args);
};

// Every command word of a script, in the order the README lists them.
std::span<const ScriptCommand> ScriptCommands();

// True when the control that command's line acts on is hidden now.
bool IsHidden(HiddenWhen when, const Menu& m);

} // namespace vex
