#pragma once
#include "page_ids.h"

#include <array>
#include <string>

namespace vex {

// One page of the catalogue: its title, the unit caption of each row (an
// empty caption marks a row the page does not use) and the row factors.
// Index 0 of the arrays is never used; rows are 1 to 8.
struct PageDefinition {
    std::string title;
    std::array<std::string, kRowCount + 1> units;
    std::array<double, kRowCount + 1> factors;
};

// The catalogue entry of page 1 to 18. The currency page's captions 1 to 7
// are here; its row 8 and every currency factor come from the rate store.
const PageDefinition& PageCatalogue(int page);

// The function key (1 to 12) that opens a page from the menu, 0 for none.
int FunctionKeyOfPage(int page);
// The page that function key 1 to 12 opens.
int PageOfFunctionKey(int key);

} // namespace vex
