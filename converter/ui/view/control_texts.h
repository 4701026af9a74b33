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

// What a click does on row 1 to 8 of `page`, as its tool tip and as its
// description for a screen reader: a row that takes the entry, a result
// row that only gives its value, or a row of decoded text, where a click
// decodes the typed text.
QString RowToolTip(const PageDefinition& page, int row);
QString RowDescription(const PageDefinition& page, int row);

// Names, tool tips and descriptions of the page menu's buttons and of the
// page area's fixed controls (once it is built); set once for each.
void DescribeControls(PageMenuView& menu, PageAreaView& page);

// The memory buttons are the calculator's, or the page's own buttons (the
// currency page's rate buttons): their names and tool tips follow.
void DescribeMemoryButtons(PageAreaView& page, const PageDefinition& shown);

// The rows' descriptions follow the page shown (RowDescription); only a
// description that changes is set again.
void DescribeRows(PageAreaView& page, const PageDefinition& shown);

} // namespace vex
