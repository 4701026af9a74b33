// Rendering of the rows from their Tags, and the digits button.
#include "menu.h"

#include "currency_code.h"
#include "number_format.h"
#include "number_text.h"
#include "wind_solver.h"

#include <cmath>

namespace vex {

std::string Menu::Formatted(double v, const std::string& pattern) const
{
    return FormatNumber(v, pattern, s_.regional);
}

std::string Menu::HoursMinutes(double hours) const
{
    double whole = std::floor(hours);
    std::string minutes = Formatted((hours - whole) * 60, "00");
    if (minutes == "60") {
        // 1.999 hours is 2:00, not 1:60.
        whole += 1;
        minutes = "00";
    }
    return NumberText(whole, s_.regional) + ":" + minutes;
}

std::string Menu::SideLetter(double v, const char* positive, const char* negative, const std::string& pattern) const
{
    if (v == NoValue)
        return {};
    return std::string(v > 0 ? positive : negative) + " " + Formatted(std::fabs(v), pattern);
}

void Menu::DisplayTags()
{
    const std::string pattern = "#,#" + decTag_;
    auto v = [this](int n) {
        return ParseNumber(s_.rows[static_cast<size_t>(n)].tag, s_.regional).value_or(0.0);
    };
    auto row = [this](int n) -> Row& { return s_.rows[static_cast<size_t>(n)]; };

    const int last = s_.PageIndex == PageSpeed ? 6 : kRowCount;
    for (int n = 1; n <= last; ++n) {
        const double x = v(n);
        if (x != 0) {
            std::string caption = Formatted(x, pattern);
            const std::string& dec = s_.DecimalSymbol;
            if (caption.size() >= dec.size() && caption.compare(caption.size() - dec.size(), dec.size(), dec) == 0)
                caption.erase(caption.size() - dec.size());
            row(n).value = caption;
        } else {
            row(n).value.clear();
        }
    }
    for (int n = 1; n <= kRowCount; ++n)
        row(n).fontPt = CharacterCount(row(n).value) >= 15 ? 9 : 12;

    auto threeDigits = [&](int n) {
        if (v(n) > 0)
            row(n).value = Formatted(v(n), "000");
    };
    switch (s_.PageIndex) {
    case PageEndurance:
        if (v(7) > 0)
            row(7).value = HoursMinutes(v(7));
        break;
    case PageTrackTime:
        threeDigits(5);
        threeDigits(7);
        if (v(3) > 0)
            row(3).value = HoursMinutes(v(3));
        break;
    case PageWind:
        threeDigits(1);
        threeDigits(3);
        threeDigits(5);
        row(7).value = SideLetter(v(7), "R", "L", pattern);
        row(8).value = SideLetter(v(8), "T", "H", pattern);
        break;
    case PageWindComp:
        threeDigits(1);
        threeDigits(3);
        row(6).value = SideLetter(v(6), "T", "H", pattern);
        row(8).value = SideLetter(v(8), "R", "L", pattern);
        break;
    default:
        break;
    }
    ResetScratchPad(s_);
}

void Menu::LabDEC_Click()
{
    if (decCaption_.find("...") != std::string::npos) {
        decCaption_ = "0";
        decTag_ = "0";
    } else if (decCaption_ == "0") {
        decCaption_ = Formatted(0, "0.00");
        decTag_ = "0.00";
    } else {
        decCaption_ = "0" + s_.DecimalSymbol + "...";
        decTag_ = "0.##############";
    }
    DisplayTags();
}

} // namespace vex
