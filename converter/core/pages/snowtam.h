#pragma once
#include "catalogue.h"
#include "regional.h"
#include "text_page.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

// The plain-language texts of a runway state group, one per row of the
// Snowtam page (index 0 and the blank rows 3 and 5 stay empty).
using SnowtamTexts = DecodedTexts;

// Decodes an eight-character runway state group RRDEddBB; nullopt when the
// text is not exactly eight characters long. Characters that match no table
// entry give that field's fallback text.
std::optional<SnowtamTexts> DecodeSnowtam(std::string_view group, const Regional& r);

// Decodes the typed group in EntryText into the rows' captions; a group
// that is not eight characters is refused with a message (false).
bool Convert_Snowtam(PageContext& c);

// A paste that holds no group: a runway condition report of today's
// format, which this page cannot decode, is pointed to the page that can
// (a message); anything else beeps.
void Snowtam_PasteRefused(PageContext& c, const std::string& text);

// The Snowtam page: a text entry page without calculator.
const PageDefinition& SnowtamPage();

} // namespace vex
