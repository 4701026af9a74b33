#pragma once
#include "catalogue.h"

namespace vex {

// The Wind Comp page: a wind split along and across a runway.
void Convert_WindComp(PageContext& c, int& Index);
const PageDefinition& WindComponentsPage();

} // namespace vex
