// Runway Condition page: reports found in a line or a whole SNOWTAM and
// decoded into the rows, the refusals, the runways of one report in turn,
// and the keys of its text entry.
#include "../support/case_names.h"
#include "page_test_rig.h"
#include "runway_condition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using vex::testing_rig::PageRig;

namespace {

const char* const kTitle = "message exclamation | Runway Condition | ";
const std::string kNoReport =
    "No runway condition report found.\r\rPaste a SNOWTAM, or a line such as 09L 5/5/5 100/100/100 NR/NR/NR "
    "WET/WET/WET.";

// A whole SNOWTAM as a briefing prints it: three runways, then the
// situational-awareness items.
const std::string kSnowtam =
    "GG EADBZQZX EADNZQZX\n170350 EADDYNYX\nSWEA0151 EADD 02170345\n(SNOWTAM 0151\nEADD\n"
    "02170335 09L 5/5/5 100/100/100 NR/NR/NR WET/WET/WET\n"
    "02170135 09R 5/2/2 100/50/75 NR/06/06 WET/SLUSH/SLUSH 35\n"
    "02170225 09C 6/6/6 NR/NR/NR NR/NR/NR DRY/DRY/DRY\n"
    "RWY 09L SNOWBANK R20 FM CL. RWY 09R ADJ SNOWBANKS. TWY B POOR. APRON NORTH POOR.)";

using Rows = std::array<const char*, 8>; // rows 1 to 8

PageRig Decoded(const std::string& entry)
{
    PageRig rig(vex::PageRunwayCondition);
    rig.s.EntryText = entry;
    vex::PageContext c{rig.s, rig.dialogs};
    vex::Convert_RunwayCondition(c);
    return rig;
}

void ExpectRows(const PageRig& rig, const Rows& rows)
{
    for (int n = 1; n <= 8; ++n) {
        const std::string& caption = rig.Caption(n);
        EXPECT_EQ(caption, rows[static_cast<size_t>(n - 1)]) << "row " << n;
        EXPECT_EQ(rig.s.rows[static_cast<size_t>(n)].fontPt, caption.size() > 13 ? 9 : 12) << "row " << n;
    }
}

struct ReportCase {
    const char* name;
    std::string entry;
    Rows rows;
};

void PrintTo(const ReportCase& k, std::ostream* os) { *os << k.name; }

class RunwayConditionReport : public testing::TestWithParam<ReportCase> {};

TEST_P(RunwayConditionReport, FillsTheRows)
{
    const ReportCase& k = GetParam();
    const PageRig rig = Decoded(k.entry);
    EXPECT_TRUE(rig.dialogs.events.empty());
    ExpectRows(rig, k.rows);
    EXPECT_EQ(rig.s.EntryText, k.entry); // kept, so that Enter again goes on
}

INSTANTIATE_TEST_SUITE_P(
    Reports, RunwayConditionReport,
    testing::Values(
        ReportCase{"time depths and coverages",
                   "02170135 09R 5/2/2 100/50/75 NR/06/06 WET/SLUSH/SLUSH",
                   {"09R", "17 Feb 01:35", "5 - Good", "Wet, 100 %", "2 - Medium to poor", "Slush 6 mm, 50 %",
                    "2 - Medium to poor", "Slush 6 mm, 75 %"}},
        ReportCase{"no time, a description of two words",
                   "07L 5/2/5 100/50/100 NR/06/NR WET/STANDING WATER/WET",
                   {"07L", "", "5 - Good", "Wet, 100 %", "2 - Medium to poor", "Standing water 6 mm, 50 %",
                    "5 - Good", "Wet, 100 %"}},
        ReportCase{"a width",
                   "12011959 27 3/4/1 75/100/25 12/NR/120 SLUSH/WET SNOW ON TOP OF ICE/ICE 45",
                   {"27, 45 m wide", "01 Dec 19:59", "3 - Medium", "Slush 12 mm, 75 %", "4 - Good to medium",
                    "Wet snow on top of ice, 100 %", "1 - Poor", "Ice 120 mm, 25 %"}},
        ReportCase{"no coverages, no depths",
                   "36C 6/0/6 DRY/WET ICE/SPECIALLY PREPARED WINTER RUNWAY",
                   {"36C", "", "6 - Dry", "Dry", "0 - Less than poor", "Wet ice", "6 - Dry",
                    "Specially prepared winter runway"}},
        // One triple alone is the coverages when it can be, else the depths.
        ReportCase{"coverages alone",
                   "01 5/5/5 25/50/75 FROST/SLIPPERY WET/DRY SNOW",
                   {"01", "", "5 - Good", "Frost, 25 %", "5 - Good", "Slippery wet, 50 %", "5 - Good",
                    "Dry snow, 75 %"}},
        ReportCase{"depths alone",
                   "01R 4/4/4 NR/03/100 WET SNOW/COMPACTED SNOW/WATER ON TOP OF COMPACTED SNOW",
                   {"01R", "", "4 - Good to medium", "Wet snow", "4 - Good to medium", "Compacted snow 3 mm",
                    "4 - Good to medium", "Water on top of compacted snow 100 mm"}},
        // The longest descriptions, and the one that begins as another ends.
        ReportCase{"longest descriptions",
                   "18 3/3/3 100/100/100 250/250/999 DRY SNOW ON TOP OF COMPACTED SNOW/WET SNOW ON TOP OF COMPACTED "
                   "SNOW/DRY SNOW ON TOP OF ICE",
                   {"18", "", "3 - Medium", "Dry snow on top of compacted snow 250 mm, 100 %", "3 - Medium",
                    "Wet snow on top of compacted snow 250 mm, 100 %", "3 - Medium",
                    "Dry snow on top of ice 999 mm, 100 %"}},
        // Whatever stands around the report is passed over; an eight-digit
        // word that is no time of the year is no assessment time.
        ReportCase{"words around it",
                   "RWY 09 RWYCC 09L REPORT 13320000 09L 5/5/5 NR/NR/NR NR/NR/NR WET/WET/WET 3 RWY 09L CLOSED",
                   {"09L", "", "5 - Good", "Wet", "5 - Good", "Wet", "5 - Good", "Wet"}},
        ReportCase{"leap day, blanks",
                   "  02292359   09L  5/5/5   WET/WET/WET  ",
                   {"09L", "29 Feb 23:59", "5 - Good", "Wet", "5 - Good", "Wet", "5 - Good", "Wet"}},
        // A SNOWTAM without remarks closes right after the stop-end surface
        // or the width.
        ReportCase{"closing parenthesis after the surface",
                   "(SNOWTAM 0124 ENGM 02170135 09R 5/5/1 NR/NR/NR NR/NR/NR WET/WET/WET ICE)",
                   {"09R", "17 Feb 01:35", "5 - Good", "Wet", "5 - Good", "Wet", "1 - Poor", "Wet ice"}},
        ReportCase{"closing parenthesis after the width",
                   "(SNOWTAM 0124 ENGM 02170135 09R 5/5/1 NR/NR/NR NR/NR/NR WET/WET/DRY SNOW ON TOP OF ICE 40)",
                   {"09R, 40 m wide", "17 Feb 01:35", "5 - Good", "Wet", "5 - Good", "Wet", "1 - Poor",
                    "Dry snow on top of ice"}},
        ReportCase{"lettered form",
                   "(SNOWTAM 0124 A) ENGM B) 02170135 C) 09R D) 5/2/2 E) 100/50/75 F) NR/06/06 G) WET/SLUSH/SLUSH "
                   "H) 40 M) RWY 09R SNOWBANK R20 FM CL)",
                   {"09R, 40 m wide", "17 Feb 01:35", "5 - Good", "Wet, 100 %", "2 - Medium to poor",
                    "Slush 6 mm, 50 %", "2 - Medium to poor", "Slush 6 mm, 75 %"}}),
    vex::test::NamedBy<&ReportCase::name>{});

struct RefusalCase {
    const char* name;
    std::string entry;
    std::string message;
};

void PrintTo(const RefusalCase& k, std::ostream* os) { *os << k.name; }

class RunwayConditionRefusal : public testing::TestWithParam<RefusalCase> {};

// A refusal leaves the rows as the last report put them.
TEST_P(RunwayConditionRefusal, SaysWhyAndKeepsTheRows)
{
    const RefusalCase& k = GetParam();
    PageRig rig = Decoded("09L 5/5/5 100/100/100 NR/NR/NR WET/WET/WET");
    rig.s.EntryText = k.entry;
    vex::PageContext c{rig.s, rig.dialogs};
    vex::Convert_RunwayCondition(c);
    EXPECT_EQ(rig.dialogs.events, std::vector<std::string>{kTitle + k.message});
    ExpectRows(rig, {"09L", "", "5 - Good", "Wet, 100 %", "5 - Good", "Wet, 100 %", "5 - Good", "Wet, 100 %"});
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RunwayConditionRefusal,
    testing::Values(
        RefusalCase{"empty", "", kNoReport},
        RefusalCase{"no report", "(SNOWTAM 0151 EADD RWY 09L CLOSED)", kNoReport},
        RefusalCase{"ends before the surfaces", "09L 5/5/5 100/100/100 NR/NR/NR", kNoReport},
        RefusalCase{"old group", "88290533", kNoReport},
        RefusalCase{"designator out of range", "37 5/5/5 WET/WET/WET", kNoReport},
        RefusalCase{"code 7", "09L 5/7/5 WET/WET/WET", "Invalid runway condition code (range 0 - 6)"},
        RefusalCase{"code 10", "09L 10/5/5 WET/WET/WET", "Invalid runway condition code (range 0 - 6)"},
        RefusalCase{"first surface", "09L 5/5/5 MUD/WET/WET", "Unknown surface description: MUD"},
        RefusalCase{"second surface of two words", "09L 5/5/5 WET/STANDING MUD/WET",
                    "Unknown surface description: STANDING MUD"},
        RefusalCase{"last surface", "09L 5/5/5 WET/WET/GRAVEL 30", "Unknown surface description: GRAVEL"},
        RefusalCase{"a listed one cut short", "09L 5/5/5 WET/STANDING/WET", "Unknown surface description: STANDING"},
        RefusalCase{"lower case", "09L 5/5/5 wet/WET/WET", "Unknown surface description: wet"},
        RefusalCase{"surfaces missing before the next runway",
                    "09L 5/5/5 NR/NR/NR NR/NR/NR 09R 5/5/5 WET/WET/WET",
                    "Unknown surface description: 09R 5"},
        // A text far longer than any description is named by its first word.
        RefusalCase{"long text", "09L 5/5/5 NO DESCRIPTION HERE BUT A LONG STORY INSTEAD/WET/WET",
                    "Unknown surface description: NO"},
        // A fault in a later runway refuses the whole SNOWTAM.
        RefusalCase{"second runway", "09L 5/5/5 WET/WET/WET 09R 5/9/5 WET/WET/WET",
                    "Invalid runway condition code (range 0 - 6)"},
        RefusalCase{"last surface before the closing parenthesis", "09L 5/5/5 WET/WET/GRAVEL)",
                    "Unknown surface description: GRAVEL"},
        RefusalCase{"lettered, code 7", "A) EADD B) 02170135 C) 09L D) 5/7/5 G) WET/WET/WET",
                    "Invalid runway condition code (range 0 - 6)"},
        RefusalCase{"lettered, unknown surface", "A) EADD C) 09L D) 5/5/5 G) WET/MUD/WET H) 40",
                    "Unknown surface description: MUD"}),
    vex::test::NamedBy<&RefusalCase::name>{});

TEST(RunwayConditionSnowtam, EnterAgainShowsTheNextRunwayThenTheFirst)
{
    PageRig rig(vex::PageRunwayCondition);
    rig.s.EntryText = kSnowtam;
    vex::PageContext c{rig.s, rig.dialogs};
    // The title says which runway of how many.
    EXPECT_EQ(vex::ShownTitle(rig.s), "Runway Condition");
    const std::vector<std::array<const char*, 3>> shown = {{"09L", "17 Feb 03:35", "Runway Condition (1 of 3)"},
                                                           {"09R, 35 m wide", "17 Feb 01:35", "Runway Condition (2 of 3)"},
                                                           {"09C", "17 Feb 02:25", "Runway Condition (3 of 3)"},
                                                           {"09L", "17 Feb 03:35", "Runway Condition (1 of 3)"}};
    for (const auto& [runway, assessed, title] : shown) {
        EXPECT_TRUE(vex::Convert_RunwayCondition(c));
        EXPECT_EQ(rig.Caption(1), runway);
        EXPECT_EQ(rig.Caption(2), assessed);
        EXPECT_EQ(vex::ShownTitle(rig.s), title);
    }
    EXPECT_EQ(rig.Caption(8), "Wet, 100 %");
    EXPECT_TRUE(rig.dialogs.events.empty());

    // Another entry starts at its first runway; so does the same entry once
    // the rows were cleared.
    rig.s.EntryText = kSnowtam + " ";
    vex::Convert_RunwayCondition(c);
    EXPECT_EQ(rig.Caption(1), "09L");
    vex::Convert_RunwayCondition(c);
    EXPECT_EQ(rig.Caption(1), "09R, 35 m wide");
    vex::ResetPage(rig.s);
    EXPECT_EQ(vex::ShownTitle(rig.s), "Runway Condition");
    vex::Convert_RunwayCondition(c);
    EXPECT_EQ(rig.Caption(1), "09L");
    // A refusal in between changes nothing of the turn, nor the title; its
    // message is titled with the page alone.
    const std::string snowtam = rig.s.EntryText;
    rig.s.EntryText = "09L";
    EXPECT_FALSE(vex::Convert_RunwayCondition(c));
    EXPECT_EQ(vex::ShownTitle(rig.s), "Runway Condition (1 of 3)");
    EXPECT_EQ(rig.dialogs.events.back(), kTitle + kNoReport);
    rig.s.EntryText = snowtam;
    vex::Convert_RunwayCondition(c);
    EXPECT_EQ(rig.Caption(1), "09R, 35 m wide");
    // A report of one runway: the title alone.
    rig.s.EntryText = "09L 5/5/5 WET/WET/WET";
    vex::Convert_RunwayCondition(c);
    EXPECT_EQ(vex::ShownTitle(rig.s), "Runway Condition");
}

// The stop-end surface ends at a blank, ")", ".", "=" or the text's end, and
// the longest description that ends there wins; a width may stand before
// any of these. Every description in each third, followed by each ending,
// with and without a width.
TEST(RunwayConditionSurfaces, EveryDescriptionInEveryThirdBeforeEveryEnding)
{
    const std::vector<std::string> endings = {" RWY 09R CLOSED.)", ")", ".", "=", "", ".)"};
    int checked = 0;
    for (std::string_view surface : vex::SurfaceDescriptions()) {
        for (size_t place = 0; place < 3; ++place) {
            std::array<std::string, 3> thirds = {"WET", "SLUSH", "ICE"};
            thirds[place] = std::string(surface);
            for (const std::string& ending : endings) {
                for (const std::string width : {"", "40"}) {
                    const std::string text = "(SNOWTAM 0124 ENGM 02170135 09R 5/5/1 NR/NR/NR NR/NR/NR " + thirds[0] +
                                             "/" + thirds[1] + "/" + thirds[2] + (width.empty() ? "" : " " + width) +
                                             ending;
                    SCOPED_TRACE(text);
                    const vex::RunwayReportScan scan = vex::ScanRunwayReports(text);
                    ASSERT_EQ(scan.refusal, "");
                    ASSERT_EQ(scan.reports.size(), 1u);
                    for (size_t t = 0; t < 3; ++t)
                        EXPECT_EQ(scan.reports[0].thirds[t].surface, thirds[t]) << "third " << t;
                    EXPECT_EQ(scan.reports[0].width, width);
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(checked, 17 * 3 * 6 * 2);
}

// The lettered form of briefing printouts, on one line or one item a line,
// reads as the unlettered form: the same runways with the same rows.
TEST(RunwayConditionSnowtam, LetteredFormReadsAsTheUnletteredForm)
{
    struct Case {
        const char* name;
        std::string lettered, unlettered;
    };
    const Case cases[] = {
        {"one line",
         "(SNOWTAM 0124 A) ENGM B) 02170135 C) 09R D) 5/2/2 E) 100/50/75 F) NR/06/06 G) WET/SLUSH/SLUSH H) 40 ...)",
         "(SNOWTAM 0124 ENGM 02170135 09R 5/2/2 100/50/75 NR/06/06 WET/SLUSH/SLUSH 40 ...)"},
        {"one item a line, three runways, situational-awareness items",
         "GG EADBZQZX\n(SNOWTAM 0151\nA) EADD\n"
         "B) 02170335 C) 09L D) 5/5/5 E) 100/100/100 F) NR/NR/NR G) WET/WET/WET\n"
         "B) 02170135\nC) 09R\nD) 5/2/2\nE) 100/50/75\nF) NR/06/06\nG) WET/SLUSH/SLUSH\nH) 35\n"
         "B) 02170225 C) 09C D) 6/6/6 E) NR/NR/NR F) NR/NR/NR G) DRY/DRY/DRY\n"
         "I) RWY 09C REDUCED TO 2500\nM) RWY 09L SNOWBANK R20 FM CL\nO) RWY 09R ADJ SNOWBANKS\n"
         "P) TWY B POOR\nR) APRON NORTH POOR\nT) RWY 09L CLOSED 1200 TO 1400.)",
         "02170335 09L 5/5/5 100/100/100 NR/NR/NR WET/WET/WET 02170135 09R 5/2/2 100/50/75 NR/06/06 "
         "WET/SLUSH/SLUSH 35 02170225 09C 6/6/6 NR/NR/NR NR/NR/NR DRY/DRY/DRY"},
        // Items not reported left out, letters against their items, the
        // SNOWTAM closed right after the surfaces.
        {"items left out, letters against their items",
         "A)ENGM B)02170135 C)27 D)3/4/1 G)SLUSH/WET SNOW ON TOP OF ICE/WET ICE)",
         "02170135 27 3/4/1 SLUSH/WET SNOW ON TOP OF ICE/WET ICE"},
        {"a width before the closing parenthesis", "C) 01L D) 1/1/1 G) ICE/ICE/ICE H) 30)", "01L 1/1/1 ICE/ICE/ICE 30"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const vex::RunwayReportScan lettered = vex::ScanRunwayReports(k.lettered);
        const vex::RunwayReportScan unlettered = vex::ScanRunwayReports(k.unlettered);
        ASSERT_EQ(lettered.refusal, "");
        ASSERT_EQ(unlettered.refusal, "");
        ASSERT_EQ(lettered.reports.size(), unlettered.reports.size());
        for (size_t r = 0; r < lettered.reports.size(); ++r)
            EXPECT_EQ(vex::RunwayConditionTexts(lettered.reports[r]), vex::RunwayConditionTexts(unlettered.reports[r]))
                << "runway " << r;
    }
    // The three runways of the SNOWTAM printed one item a line.
    const vex::RunwayReportScan three = vex::ScanRunwayReports(cases[1].lettered);
    ASSERT_EQ(three.reports.size(), 3u);
    EXPECT_EQ(three.reports[1].runway, "09R");
    EXPECT_EQ(three.reports[1].width, "35");
    EXPECT_EQ(three.reports[2].thirds[2].surface, "DRY");
}

// Two digits after the surfaces are a width unless they begin the next
// runway's report.
TEST(RunwayConditionSnowtam, TwoDigitsAfterTheSurfaces)
{
    const vex::RunwayReportScan scan =
        vex::ScanRunwayReports("09 5/5/5 WET/WET/WET 27 5/5/5 DRY/DRY/DRY 30 04 RWY 27 CLOSED 12 1/1/1 ICE/ICE/ICE");
    ASSERT_EQ(scan.reports.size(), 3u);
    EXPECT_EQ(scan.reports[0].runway, "09");
    EXPECT_EQ(scan.reports[0].width, "");
    EXPECT_EQ(scan.reports[1].runway, "27");
    EXPECT_EQ(scan.reports[1].width, "30");
    EXPECT_EQ(scan.reports[2].runway, "12");
    EXPECT_EQ(scan.reports[2].thirds[2].surface, "ICE");
}

// Random texts made like reports, each part mostly right (the first
// choice), else wrong or missing, with bytes that are no UTF-8 among them: every text gives reports whose codes
// and surfaces are the listed ones, or one of the three refusals.
TEST(RunwayConditionAnyText, DecodesOrRefusesWithoutFailing)
{
    // The parts of a report in their order; a separator follows each.
    const std::vector<std::vector<std::string>> parts = {
        {"02170135", "", "99999999", "(SNOWTAM 0151 EADD"},
        {"09L", "36", "37", "9", ""},
        {"5/2/2", "0/6/1", "9/5/5", "5/5", "NR/5/5"},
        {"100/50/75", "", "NR/NR/NR", "25/30/NR"},
        {"NR/06/06", "", "120/NR/3"},
        {"WET", "DRY SNOW ON TOP OF ICE", "STANDING", "ICE", "MUD"},
        {"SLUSH", "WET ICE", "", "\xC3\xA9"},
        {"COMPACTED SNOW", "DRY", "SNOW", "\xFF\x80", std::string(1, '\0')},
        {"35", "", "4", "RWY 09L CLOSED."},
    };
    const std::vector<std::vector<std::string>> separators = {
        {" ", "", "  "}, {" ", ""}, {" ", "", "\n"}, {" ", ""}, {" ", ""},
        {"/", "//", " / "}, {"/", ""}, {" ", ""}, {" ", ""},
    };
    std::mt19937 random(20261217);
    // Mostly the first choice, a right one; else any.
    auto pick = [&](const std::vector<std::string>& choices) -> const std::string& {
        return random() % 5 != 0 ? choices[0] : choices[random() % choices.size()];
    };
    const std::vector<std::string_view>& surfaces = vex::SurfaceDescriptions();
    int decoded = 0, refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (size_t report = 0, count = 1 + random() % 3; report < count; ++report)
            for (size_t part = 0; part < parts.size(); ++part)
                text += pick(parts[part]) + pick(separators[part]);
        SCOPED_TRACE(testing::PrintToString(text));
        const vex::RunwayReportScan scan = vex::ScanRunwayReports(text);
        if (!scan.refusal.empty()) {
            ++refused;
            EXPECT_TRUE(scan.reports.empty());
            EXPECT_TRUE(scan.refusal == kNoReport || scan.refusal == "Invalid runway condition code (range 0 - 6)" ||
                        scan.refusal.rfind("Unknown surface description: ", 0) == 0);
            continue;
        }
        ++decoded;
        ASSERT_FALSE(scan.reports.empty());
        for (const vex::RunwayReport& report : scan.reports) {
            for (const vex::RunwayThird& third : report.thirds) {
                EXPECT_GE(third.code, 0);
                EXPECT_LE(third.code, 6);
                EXPECT_NE(std::find(surfaces.begin(), surfaces.end(), third.surface), surfaces.end());
            }
            for (const std::string& caption : vex::RunwayConditionTexts(report))
                EXPECT_EQ(caption.find('\0'), std::string::npos);
        }
    }
    // Both ways are taken often.
    EXPECT_GT(decoded, 100);
    EXPECT_GT(refused, 100);
}

TEST(RunwayConditionEntry, KeysBuildTheTextTheDisplayShowsItsEnd)
{
    PageRig rig(vex::PageRunwayCondition);
    vex::FrameContext c{rig.s, rig.dialogs};
    const vex::TextEntryRule& rule = *vex::PageCatalogue(vex::PageRunwayCondition).textEntry;
    auto type = [&](const std::string& keys) {
        for (char k : keys) {
            int key = static_cast<unsigned char>(k);
            vex::TextEntryKey(c, key, rule);
        }
    };
    type("09r 5/2/2-+*,=!\r\x1B");
    EXPECT_EQ(rig.s.EntryText, "09R 5/2/2");
    type("()");
    EXPECT_EQ(rig.s.EntryText, "09R 5/2/2()");
    type("\b\b");
    EXPECT_EQ(rig.s.EntryText, "09R 5/2/2");
    EXPECT_EQ(rig.s.display, "09R 5/2/2");
    EXPECT_EQ(rig.s.displayFontPt, 18);
    type("\b\b100.");
    EXPECT_EQ(rig.s.EntryText, "09R 5/2100.");
    type(" nr/06/06 wet/slush/slush");
    EXPECT_EQ(rig.s.display, "06 WET/SLUSH/SLUSH");
    EXPECT_EQ(rig.s.displayFontPt, 10);
    EXPECT_TRUE(rig.dialogs.events.empty());

    // Up to 200 characters; the next key beeps and adds nothing.
    rig.s.EntryText.clear();
    type(std::string(200, 'A'));
    type("B");
    EXPECT_EQ(rig.s.EntryText, std::string(200, 'A'));
    EXPECT_EQ(rig.dialogs.events, std::vector<std::string>{"beep"});
    type("\b");
    EXPECT_EQ(rig.s.EntryText.size(), 199u);
}

} // namespace
