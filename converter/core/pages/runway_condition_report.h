#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

// A runway condition report as a SNOWTAM gives it for each runway:
//   [MMDDhhmm] RR[L|C|R] d/d/d [cov/cov/cov] [dep/dep/dep] SURF/SURF/SURF [WW]
// or in the lettered form of briefing printouts, on one line or one item a
// line:
//   B) MMDDhhmm C) RR[L|C|R] D) d/d/d E) cov/cov/cov F) dep/dep/dep
//   G) SURF/SURF/SURF H) WW
// the assessment time, the runway designator, the runway condition code of
// each third (touchdown, midpoint, stop end), their coverage in per cent and
// deposit depth in millimetres ("NR" or absent: not reported), their surface
// descriptions, and the cleared width in metres.

// The assessment time, in UTC.
struct AssessmentTime {
    int month = 0; // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
};

// One third of the runway.
struct RunwayThird {
    int code = 0;                 // RWYCC, 0 to 6
    std::optional<int> coverage;  // per cent
    std::optional<int> depth;     // millimetres
    std::string surface;          // one of the listed descriptions, as listed
};

struct RunwayReport {
    std::optional<AssessmentTime> assessed;
    std::string runway;           // "09R"
    std::string width;            // two digits, empty when not given
    std::array<RunwayThird, 3> thirds;
};

// The reports of a text in the order they stand, or why the text is
// refused (the refusal text as the person reads it).
struct RunwayReportScan {
    std::vector<RunwayReport> reports;
    std::string refusal;
};

// The listed surface descriptions, upper case as a SNOWTAM writes them.
const std::vector<std::string_view>& SurfaceDescriptions();

// Finds every runway condition report in a text (upper case, words
// separated by blanks, with or without item letters), skipping whatever
// stands around them: a SNOWTAM's heading and aerodrome (item A), the
// situational-awareness items (I to T). A designator followed by three codes
// starts a report, which must then be whole: a code above 6 or a surface
// that is not one of the listed descriptions refuses the text. No report at
// all refuses it too. The stop-end surface ends at a blank, ")", ".", "=" or
// the end of the text, the longest listed description that ends there
// winning; a width may be followed by any of these too.
RunwayReportScan ScanRunwayReports(std::string_view text);

} // namespace vex
