#pragma once
#include <QString>

namespace vex {

struct PageAreaView;
struct PageDefinition;
class PageMenuView;

// What the window's controls tell a person who hovers over them or hears
// them through a screen reader: tool tips, accessible names in words and
// descriptions.

// The tool tip of page button 1 to kPageCount: the page's name and its
// function key.
QString PageButtonToolTip(int page);

// The tool tip of every row.
QString RowToolTip();

// Names, tool tips and descriptions of the page menu's buttons and of the
// page area's fixed controls (once it is built); set once for each.
void DescribeControls(PageMenuView& menu, PageAreaView& page);

// The memory buttons are the calculator's, or the page's own buttons (the
// currency page's rate buttons): their names and tool tips follow.
void DescribeMemoryButtons(PageAreaView& page, const PageDefinition& shown);

} // namespace vex
