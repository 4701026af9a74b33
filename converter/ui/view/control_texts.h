#pragma once
#include <QString>

namespace vex {

struct PageAreaView;
class PageMenuView;

// What the window's controls tell a person who hovers over them or hears
// them through a screen reader: tool tips, accessible names in words and
// descriptions.

// The tool tip of page button 1 to 18: the page's name and its function key.
QString PageButtonToolTip(int page);

// The tool tip of every row.
QString RowToolTip();

// Names, tool tips and descriptions of the page menu's buttons and of the
// page area's fixed controls (once it is built); set once for each.
void DescribeControls(PageMenuView& menu, PageAreaView& page);

// The memory buttons serve the rate store on the currency page: their names
// and tool tips follow.
void DescribeMemoryButtons(PageAreaView& page, bool ownButtons);

} // namespace vex
