// The Snowtam page: decodes the runway state group typed on the page into
// plain-language captions.
#include "snowtam.h"

#include "number_format.h"
#include "number_text.h"
#include "paste_keys.h"
#include "runway_condition_report.h"
#include "utf8_text.h"

#include <utility>

namespace vex {

namespace {

// Reads the first two characters as a number. 88 and 99 have their own captions. Below 50 the
// number is shown as two digits; from 50 up, 50 is taken off and "R" added, so 59 gives "09R".
std::string Runway(double rr, const Regional& r)
{
    if (rr == 88)
        return "All RWY";
    if (rr == 99)
        return "Previous Report";
    if (rr < 50)
        return FormatNumber(rr, "00", r);
    return FormatNumber(rr - 50, "00", r) + "R";
}

// A single digit picks its caption straight from the table, so "4" gives "Dry Snow". "/" reads as
// not reported, and any other character gives an empty caption rather than a refusal.
std::string Deposit(std::string_view d)
{
    static constexpr const char* kTexts[] = {
        "Clear and Dry", "Damp", "Wet / Water Patches", "Rime - Frost < 1mm", "Dry Snow",
        "Wet Snow", "Slush", "Ice", "Compacted Snow", "Frozen Ridges",
    };
    if (d.size() == 1 && d[0] >= '0' && d[0] <= '9')
        return kTexts[d[0] - '0'];
    if (d == "/")
        return "(not reported)";
    return {};
}

// Only 1, 2, 5 and 9 are coverage codes. "/" is not reported, and every other character, other
// digits included, is captioned as an invalid entry.
std::string Extent(std::string_view e)
{
    if (e == "1")
        return "< 10%";
    if (e == "2")
        return "11% - 25%";
    if (e == "5")
        return "26% - 50%";
    if (e == "9")
        return "51% - 100%";
    if (e == "/")
        return "(not reported)";
    return "(invalid entry)";
}

// A pair not in the table is shown as millimetres just as written, so "05" gives "05 mm" with its
// leading zero kept.
std::string Depth(std::string_view dd)
{
    static constexpr std::pair<std::string_view, const char*> kTexts[] = {
        {"00", "< 1 mm"}, {"91", "(not reported)"}, {"92", "100 mm"}, {"93", "150 mm"},
        {"94", "200 mm"}, {"95", "250 mm"}, {"96", "300 mm"}, {"97", "350 mm"},
        {"98", "400 mm"}, {"99", "RWY closed"}, {"//", "(not relevant)"},
    };
    for (const auto& [code, text] : kTexts)
        if (dd == code)
            return text;
    return std::string(dd) + " mm";
}

// Rows 7 (brake coefficient) and 8 (braking action) from BB; both stay
// empty for a code that is in no band.
void Friction(double bb, const Regional& r, std::string& coefficient, std::string& action)
{
    struct Band {
        double low, high;
        const char* action;
    };
    static constexpr Band kMeasured[] = {
        {1, 25, "Poor"}, {26, 29, "Medium-Poor"}, {30, 35, "Medium"}, {36, 39, "Medium-Good"}, {40, 90, "Good"},
    };
    struct Estimate {
        double code;
        const char* action;
        const char* coefficient;
    };
    static constexpr Estimate kEstimated[] = {
        {91, "Poor", "0 - 0.25"},       {92, "Medium-Poor", "0.26 - 0.29"}, {93, "Medium", "0.30 - 0.35"},
        {94, "Medium-Good", "0.36 - 0.39"}, {95, "Good", "0.40 - 1.00"},  {99, "(not reported)", "(unreliable)"},
    };
    // Zero sets only the action, so the coefficient row stays empty.
    if (bb == 0) {
        action = "(not reported)";
        return;
    }
    // Both ends of each band count. For example, 26 gives "Medium-Poor" with the coefficient 26 /
    // 100 shown as "0.26".
    for (const Band& b : kMeasured) {
        if (bb >= b.low && bb <= b.high) {
            action = b.action;
            coefficient = FormatNumber(bb / 100, "0.00", r);
            return;
        }
    }
    // 91 to 95 and 99 carry fixed coefficient texts instead of a computed one. Any other value
    // above 90 matches nothing and leaves both rows empty.
    for (const Estimate& e : kEstimated) {
        if (bb == e.code) {
            action = e.action;
            coefficient = e.coefficient;
            return;
        }
    }
}

// '/' sits just below '0' in ASCII, so the accepted keys are exactly the slash and the ten digits.
// Every other key gives 0, which TextEntryKey ignores.
char SnowtamCharacter(int KeyAscii)
{
    return KeyAscii >= '/' && KeyAscii <= '9' ? static_cast<char>(KeyAscii) : 0;
}

// The group is eight digits or "/". The display shows the whole entry,
// also one that the calculator made longer: what the check of the length
// reads is what the person sees.
constexpr TextEntryRule kSnowtamEntry{
    .character = SnowtamCharacter,
    .typedLimit = 8,
    .shown = kWholeEntry,
};

// The caller must keep from + count within chars. DecodeSnowtam can do so because it has already
// checked that there are eight characters.
std::string Join(const std::vector<std::string_view>& chars, size_t from, size_t count)
{
    std::string out;
    for (size_t i = from; i < from + count; ++i)
        out += chars[i];
    return out;
}

} // namespace

std::optional<SnowtamTexts> DecodeSnowtam(std::string_view group, const Regional& r)
{
    const std::vector<std::string_view> chars = SplitCharacters(group);
    if (chars.size() != 8)
        return std::nullopt;
    SnowtamTexts rows;
    // Only rows 1, 2, 4, 6, 7 and 8 are filled, matching the page's unit captions. For example,
    // "09450295" gives "09", "Dry Snow", "26% - 50%", "02 mm", then "Good" with "0.40 - 1.00".
    rows[1] = Runway(CGetal(Join(chars, 0, 2), r), r);
    rows[2] = Deposit(chars[2]);
    rows[4] = Extent(chars[3]);
    rows[6] = Depth(Join(chars, 4, 2));
    Friction(CGetal(Join(chars, 6, 2), r), r, rows[7], rows[8]);
    return rows;
}

void Snowtam_PasteRefused(PageContext& c, const std::string& text)
{
    // The pointer message appears only when the scan found whole reports and refused nothing. No
    // report, or a faulty one, falls through to the beep.
    const RunwayReportScan scan = ScanRunwayReports(PastedText(text));
    if (!scan.reports.empty() && scan.refusal.empty()) {
        c.PageMessage(MsgIcon::Information, "This is a runway condition report of today's format. "
                                            "Open the Runway Condition page (RWY Cond.) to decode it.");
        return;
    }
    c.Beep();
}

bool Convert_Snowtam(PageContext& c)
{
    const ConverterState& s = c.s;
    const std::optional<SnowtamTexts> texts = DecodeSnowtam(s.EntryText, s.regional);
    if (!texts) {
        // The rows are reset so that no captions of an earlier group stand beside the message.
        ResetPage(c.rows);
        c.PageMessage(MsgIcon::Exclamation, "Snowtam must be 8 digits...");
        return false;
    }
    ShowDecodedTexts(c.rows, *texts);
    return true;
}

const PageDefinition& SnowtamPage()
{
    // The entry kind is text, so decode takes the place of convert. The group paste rule hands
    // other pastes to pasteRefused.
    static const PageDefinition page{
        .title = "Snowtam",
        .menuCaption = "Snowtam",
        .artwork = "snowtam",
        .menuPlace = 14,
        .functionKey = 11,
        .units = {"", "Runway", "Type of Deposit", "", "Extent of Deposit", "", "Depth of Deposit",
                  "Brake Coefficient", "Braking Action"},
        .entry = EntryKind::Text,
        .paste = PasteRule::Group,
        .pasteRefused = Snowtam_PasteRefused,
        .textEntry = &kSnowtamEntry,
        .decode = Convert_Snowtam,
    };
    return page;
}

} // namespace vex
