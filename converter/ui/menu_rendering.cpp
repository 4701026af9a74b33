// Rendering of the rows from their Tags, and the digits button.
#include "menu.h"

#include "number_format.h"
#include "row_captions.h"

namespace vex {

void Menu::DisplayTags()
{
    RenderRows(s_, decTag_);
}

void Menu::LabDEC_Click()
{
    if (decCaption_.find("...") != std::string::npos) {
        decCaption_ = "0";
        decTag_ = "0";
    } else if (decCaption_ == "0") {
        decCaption_ = FormatNumber(0, "0.00", s_.regional);
        decTag_ = "0.00";
    } else {
        decCaption_ = "0" + s_.DecimalSymbol + "...";
        decTag_ = "0.##############";
    }
    DisplayTags();
    ResetScratchPad(s_);
}

} // namespace vex
