#pragma once
#include "catalogue.h"
#include "runway_condition_report.h"
#include "text_page.h"

namespace vex {

// The captions of one runway's report, one per row of the Runway
// Condition page: runway (and width), assessment time, and code with
// braking and surface for each third.
DecodedTexts RunwayConditionTexts(const RunwayReport& report);

// Decodes the runway condition report in EntryText into the rows; the same
// entry decoded again shows the report's next runway, after the last the
// first. A text without a report, a code above 6 or an unknown surface is
// refused with a message (false) and the rows stay as they are.
bool Convert_RunwayCondition(PageContext& c);

// The Runway Condition page: a text entry page without calculator.
const PageDefinition& RunwayConditionPage();

} // namespace vex
