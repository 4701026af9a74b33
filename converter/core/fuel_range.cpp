#include "page_routines.h"

namespace vex {

// Not built yet: the page keeps its rows as they are.
void Convert_Range(PageContext&, int&) {}

} // namespace vex
