// TEMPORARY stand-in so that the window links until Menu's clipboard
// functions land on main; removed with that merge.
#include "menu.h"

namespace vex {

std::string Menu::CopyText() const
{
    return s_.display;
}

void Menu::Paste(const std::string&)
{
}

} // namespace vex
