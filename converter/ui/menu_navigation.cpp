// What the window needs for keyboard use: its caption and the rows the
// keyboard can reach.
#include "menu.h"

#include "catalogue.h"

namespace vex {

std::string Menu::Caption() const
{
    if (!pageShown_)
        return " vexAEROMATE";
    return " vexAEROMATE - " + ShownTitle(s_);
}

bool Menu::RowUsed(int row) const
{
    return row >= 1 && row <= kRowCount && !s_.rows[static_cast<size_t>(row)].unit.empty();
}

int Menu::NextUsedRow(int from, int step) const
{
    if (step == 0)
        return 0;
    for (int n = from + step; n >= 1 && n <= kRowCount; n += step)
        if (RowUsed(n))
            return n;
    return 0;
}

} // namespace vex
