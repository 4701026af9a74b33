// The Runway Condition page: decodes a runway condition report (a SNOWTAM
// line of the global reporting format, or a whole SNOWTAM) into plain
// language, one runway at a time.
#include "runway_condition.h"

#include <cctype>

namespace vex {

namespace {

// The braking action of each runway condition code, 0 to 6.
constexpr const char* kBraking[] = {
    "Less than poor", "Poor", "Medium to poor", "Medium", "Good to medium", "Good", "Dry",
};

constexpr const char* kMonths[] = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
};

std::string TwoDigits(int n)
{
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

// "17 Feb 01:35".
std::string Assessed(const AssessmentTime& t)
{
    return TwoDigits(t.day) + " " + kMonths[t.month - 1] + " " + TwoDigits(t.hour) + ":" + TwoDigits(t.minute);
}

std::string SentenceCase(const std::string& upper)
{
    std::string text = upper;
    for (size_t i = 1; i < text.size(); ++i)
        text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    return text;
}

// "Slush 6 mm, 50 %": what is not reported is left out.
std::string Surface(const RunwayThird& third)
{
    std::string text = SentenceCase(third.surface);
    if (third.depth)
        text += " " + std::to_string(*third.depth) + " mm";
    if (third.coverage)
        text += ", " + std::to_string(*third.coverage) + " %";
    return text;
}

char RunwayConditionCharacter(int KeyAscii)
{
    if (KeyAscii >= 'a' && KeyAscii <= 'z')
        return static_cast<char>(KeyAscii - 'a' + 'A');
    if ((KeyAscii >= 'A' && KeyAscii <= 'Z') || (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '/' ||
        KeyAscii == ' ' || KeyAscii == '.' || KeyAscii == '(' || KeyAscii == ')')
        return static_cast<char>(KeyAscii);
    return 0;
}

// A whole SNOWTAM is pasted; a line is typed. The display shows the text's
// last 18 characters, about what its width holds in the small size (the
// window leaves out any that still do not fit). Once a report is decoded,
// the next one is typed afresh.
constexpr TextEntryRule kRunwayConditionEntry{
    .character = RunwayConditionCharacter,
    .typedLimit = 200,
    .pasteLimit = 4000,
    .shown = 18,
    .newEntryAfterDecode = true,
};

// The page's record: the entry last decoded, how many runways it reports
// and which of them the rows show.
struct RunwayShown {
    std::string entry;
    size_t runways = 0;
    size_t runway = 0;
};

// The page's title, followed by "(1 of 2)" while the rows show a runway of
// a report of several: which one, of how many.
std::string RunwayConditionTitle(const ConverterState& s)
{
    // The rows show the last decoding as long as row 1 names its runway.
    const RunwayShown* shown = s.records.Find<RunwayShown>();
    if (shown == nullptr || shown->runways < 2 || s.rows[1].value.empty())
        return s.title;
    return s.title + " (" + std::to_string(shown->runway + 1) + " of " + std::to_string(shown->runways) + ")";
}

} // namespace

DecodedTexts RunwayConditionTexts(const RunwayReport& report)
{
    DecodedTexts rows;
    rows[1] = report.runway;
    if (!report.width.empty())
        rows[1] += ", " + report.width + " m wide";
    if (report.assessed)
        rows[2] = Assessed(*report.assessed);
    for (size_t t = 0; t < 3; ++t) {
        const RunwayThird& third = report.thirds[t];
        rows[3 + 2 * t] = std::to_string(third.code) + " - " + kBraking[third.code];
        rows[4 + 2 * t] = Surface(third);
    }
    return rows;
}

bool Convert_RunwayCondition(PageContext& c)
{
    const std::string& entry = c.s.EntryText;
    const RunwayReportScan scan = ScanRunwayReports(entry);
    if (!scan.refusal.empty()) {
        c.PageMessage(MsgIcon::Exclamation, scan.refusal);
        return false;
    }
    // While the rows show a runway of this very entry (every decoded report
    // names its runway in row 1; clearing the rows empties it), the next one.
    RunwayShown& shown = c.Own<RunwayShown>();
    const bool again = shown.entry == entry && !c.rows[1].value.empty();
    shown.runway = again ? (shown.runway + 1) % scan.reports.size() : 0;
    shown.runways = scan.reports.size();
    shown.entry = entry;
    ShowDecodedTexts(c.rows, RunwayConditionTexts(scan.reports[shown.runway]));
    return true;
}

const PageDefinition& RunwayConditionPage()
{
    static const PageDefinition page{
        .title = "Runway Condition",
        .shownTitle = RunwayConditionTitle,
        .menuCaption = "RWY Cond.",
        .artwork = "runway_condition",
        // The second button of the seventh menu line; no function key is free.
        .menuPlace = 20,
        .units = {"", "Runway", "Assessed (UTC)", "Touchdown - RWYCC", "Touchdown - surface", "Midpoint - RWYCC",
                  "Midpoint - surface", "Stop end - RWYCC", "Stop end - surface"},
        .entry = EntryKind::Text,
        .paste = PasteRule::Text,
        .textEntry = &kRunwayConditionEntry,
        .decode = Convert_RunwayCondition,
    };
    return page;
}

} // namespace vex
