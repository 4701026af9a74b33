#pragma once
#include <iosfwd>

namespace vex {

class Menu;

// The block a `show` line prints: the page, the display, the calculator's
// buttons and the eight rows, one line each.
void PrintShow(const Menu& m, std::ostream& out);

} // namespace vex
