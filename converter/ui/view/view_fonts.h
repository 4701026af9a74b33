#pragma once
#include <QFont>

namespace vex {

// The window's texts are laid out for Arial. Where Arial is not installed,
// Liberation Sans stands in: it has the same metrics, so texts fit their
// labels as laid out.
void MapArialToMetricTwin();

// Arial at a size in points, as the window lays it out: a point is 4/3 of a
// pixel of 96 to the inch, rounded to whole pixels as the labels were sized.
QFont ArialFont(double points, bool bold = false, bool underline = false);

} // namespace vex
