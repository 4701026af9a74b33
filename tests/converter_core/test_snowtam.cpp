// Snowtam page: the runway state group decoded field by field into the row
// captions, the font sizes, wrong lengths, and any text at all.
#include "../support/case_names.h"
#include "page_test_rig.h"
#include "snowtam.h"
#include "utf8_text.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using vex::testing_rig::PageRig;

namespace {

// The exact text of the one dialog event expected whenever a group is not eight characters long.
// It is compared whole, so any change to the wording in the converter must be copied here.
const char* const kLengthMessage = "message exclamation | Snowtam | Snowtam must be 8 digits...";

// Builds a fresh rig on the Snowtam page, sets the entry text, runs Convert_Snowtam once and
// returns the rig. Callers can then read captions, font sizes and the recorded dialog events.
// Regional defaults to a value-initialized one.
PageRig Decoded(const std::string& group, vex::Regional regional = {})
{
    PageRig rig(vex::PageSnowtam, regional);
    rig.s.EntryText = group;
    // The context holds references to the rig's state and its dialog recorder, so the converter
    // writes results and events straight into the rig.
    vex::PageContext c{rig.s, rig.dialogs};
    vex::Convert_Snowtam(c);
    return rig;
}

struct GroupCase {
    const char* group;
    std::array<const char*, 8> captions; // rows 1 to 8
    // Point sizes in the same row order as captions. Per the random test, a caption of more than
    // 13 characters gets 9 and any other gets 12.
    std::array<double, 8> fonts;
};

class SnowtamGroup : public testing::TestWithParam<GroupCase> {};

TEST_P(SnowtamGroup, FillsEveryRow)
{
    const GroupCase& k = GetParam();
    const PageRig rig = Decoded(k.group);
    // Arrays are indexed from 0 (n - 1), but rows is indexed by the row number itself, so rows[0]
    // is never checked.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(rig.Caption(n), k.captions[static_cast<size_t>(n - 1)]) << "row " << n;
        EXPECT_EQ(rig.s.rows[static_cast<size_t>(n)].fontPt, k.fonts[static_cast<size_t>(n - 1)]) << "row " << n;
    }
    // A group of valid length records no message and no beep, even when some fields decode to
    // "(invalid entry)" or an empty caption.
    EXPECT_TRUE(rig.dialogs.events.empty());
    EXPECT_EQ(rig.s.EntryText, k.group); // kept: a ninth key beeps until cleared
}

// Field layout, traced on "88290533": 88 is the runway (row 1), 2 the deposit (row 2), 9 the
// extent (row 4), 05 the depth (row 6) and 33 the friction (rows 7 and 8). Rows 3 and 5 always
// stay blank. In "07039995", "Clear and Dry" has 13 characters and stays at 12 pt, while "(invalid
// entry)" has 15 and drops to 9.
INSTANTIATE_TEST_SUITE_P(
    Groups, SnowtamGroup,
    testing::Values(
        GroupCase{"88290533",
                  {"All RWY", "Wet / Water Patches", "", "51% - 100%", "", "05 mm", "0.33", "Medium"},
                  {12, 9, 12, 12, 12, 12, 12, 12}},
        GroupCase{"99//////",
                  {"Previous Report", "(not reported)", "", "(not reported)", "", "(not relevant)", "", "(not reported)"},
                  {9, 9, 12, 9, 12, 9, 12, 9}},
        // 13 characters stay large, 14 turn small.
        GroupCase{"07039995",
                  {"07", "Clear and Dry", "", "(invalid entry)", "", "RWY closed", "0.40 - 1.00", "Good"},
                  {12, 12, 12, 9, 12, 12, 12, 12}},
        GroupCase{"77819299",
                  {"27R", "Compacted Snow", "", "< 10%", "", "100 mm", "(unreliable)", "(not reported)"},
                  {12, 9, 12, 12, 12, 12, 12, 9}}),
    vex::test::NamedBy<&GroupCase::group>{});

// One field of a group: the caption of one row.
struct FieldCase {
    const char* group;
    int row;
    const char* caption;
};

class SnowtamField : public testing::TestWithParam<FieldCase> {};

TEST_P(SnowtamField, DecodesTheField)
{
    const FieldCase& k = GetParam();
    // Calls the decoder directly, without the page. The result is optional and indexed by row
    // number, so element 0 is not read here.
    const auto texts = vex::DecodeSnowtam(k.group, {});
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ((*texts)[static_cast<size_t>(k.row)], k.caption) << k.group;
}

// Pairs 50 to 98 become right-hand runways with 50 subtracted: 77 gives 27R, 98 gives 48R and 50
// gives 00R. 49 stays as it is, 88 and 99 are special codes, and "//" shows as "00".
INSTANTIATE_TEST_SUITE_P(
    Runway, SnowtamField,
    testing::Values(FieldCase{"49000000", 1, "49"}, FieldCase{"50000000", 1, "00R"},
                    FieldCase{"77000000", 1, "27R"}, FieldCase{"98000000", 1, "48R"},
                    FieldCase{"88000000", 1, "All RWY"}, FieldCase{"99000000", 1, "Previous Report"},
                    FieldCase{"00000000", 1, "00"}, FieldCase{"//000000", 1, "00"}),
    vex::test::NamedBy<&FieldCase::group>{});

// "/" gives "(not reported)", while a letter leaves the caption empty without making the group
// fail.
INSTANTIATE_TEST_SUITE_P(
    Deposit, SnowtamField,
    testing::Values(FieldCase{"01000000", 2, "Clear and Dry"}, FieldCase{"01100000", 2, "Damp"},
                    FieldCase{"01200000", 2, "Wet / Water Patches"}, FieldCase{"01300000", 2, "Rime - Frost < 1mm"},
                    FieldCase{"01400000", 2, "Dry Snow"}, FieldCase{"01500000", 2, "Wet Snow"},
                    FieldCase{"01600000", 2, "Slush"}, FieldCase{"01700000", 2, "Ice"},
                    FieldCase{"01800000", 2, "Compacted Snow"}, FieldCase{"01900000", 2, "Frozen Ridges"},
                    FieldCase{"01/00000", 2, "(not reported)"}, FieldCase{"01A00000", 2, ""}),
    vex::test::NamedBy<&FieldCase::group>{});

// Only 1, 2, 5, 9 and "/" have captions. 0 and 3 give "(invalid entry)" rather than an empty row.
INSTANTIATE_TEST_SUITE_P(
    Extent, SnowtamField,
    testing::Values(FieldCase{"01010000", 4, "< 10%"}, FieldCase{"01020000", 4, "11% - 25%"},
                    FieldCase{"01050000", 4, "26% - 50%"}, FieldCase{"01090000", 4, "51% - 100%"},
                    FieldCase{"010/0000", 4, "(not reported)"}, FieldCase{"01000000", 4, "(invalid entry)"},
                    FieldCase{"01030000", 4, "(invalid entry)"}),
    vex::test::NamedBy<&FieldCase::group>{});

// 91 to 99 are codes: 91 is not reported, 92 to 98 run from 100 mm to 400 mm in steps of 50 mm,
// and 99 means the runway is closed. 00 gives "< 1 mm" and "//" gives "(not relevant)". Any other
// pair is printed as millimetres unchanged, so 90 gives "90 mm" and even "/5" gives "/5 mm".
INSTANTIATE_TEST_SUITE_P(
    Depth, SnowtamField,
    testing::Values(FieldCase{"01010000", 6, "< 1 mm"}, FieldCase{"01019100", 6, "(not reported)"},
                    FieldCase{"01019200", 6, "100 mm"}, FieldCase{"01019300", 6, "150 mm"},
                    FieldCase{"01019400", 6, "200 mm"}, FieldCase{"01019500", 6, "250 mm"},
                    FieldCase{"01019600", 6, "300 mm"}, FieldCase{"01019700", 6, "350 mm"},
                    FieldCase{"01019800", 6, "400 mm"}, FieldCase{"01019900", 6, "RWY closed"},
                    FieldCase{"0101//00", 6, "(not relevant)"}, FieldCase{"01019000", 6, "90 mm"},
                    FieldCase{"0101/500", 6, "/5 mm"}),
    vex::test::NamedBy<&FieldCase::group>{});

// Friction: the braking action (row 8) and the coefficient (row 7) at every
// band edge; 96 to 98 are in no band.
struct FrictionCase {
    const char* bb;
    const char* coefficient;
    const char* action;
};

class SnowtamFriction : public testing::TestWithParam<FrictionCase> {};

TEST_P(SnowtamFriction, DecodesBothRows)
{
    const FrictionCase& k = GetParam();
    // The prefix fixes runway 01, deposit 0, extent 1 and depth 00, so only the two friction
    // characters vary.
    const auto texts = vex::DecodeSnowtam(std::string("010100") + k.bb, {});
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ((*texts)[7], k.coefficient) << k.bb;
    EXPECT_EQ((*texts)[8], k.action) << k.bb;
}

// Pairs 01 to 90 are coefficients shown as 0.xx, with band edges at 25/26, 29/30, 35/36 and 39/40.
// Pairs 91 to 95 name a whole band as a range. 00 and "//" leave the coefficient blank, 96 to 98
// leave both rows blank, and 99 gives "(unreliable)".
INSTANTIATE_TEST_SUITE_P(
    Bands, SnowtamFriction,
    testing::Values(FrictionCase{"00", "", "(not reported)"}, FrictionCase{"//", "", "(not reported)"},
                    FrictionCase{"01", "0.01", "Poor"}, FrictionCase{"25", "0.25", "Poor"},
                    FrictionCase{"26", "0.26", "Medium-Poor"}, FrictionCase{"29", "0.29", "Medium-Poor"},
                    FrictionCase{"30", "0.30", "Medium"}, FrictionCase{"35", "0.35", "Medium"},
                    FrictionCase{"36", "0.36", "Medium-Good"}, FrictionCase{"39", "0.39", "Medium-Good"},
                    FrictionCase{"40", "0.40", "Good"}, FrictionCase{"90", "0.90", "Good"},
                    FrictionCase{"91", "0 - 0.25", "Poor"}, FrictionCase{"92", "0.26 - 0.29", "Medium-Poor"},
                    FrictionCase{"93", "0.30 - 0.35", "Medium"}, FrictionCase{"94", "0.36 - 0.39", "Medium-Good"},
                    FrictionCase{"95", "0.40 - 1.00", "Good"}, FrictionCase{"96", "", ""},
                    FrictionCase{"97", "", ""}, FrictionCase{"98", "", ""},
                    FrictionCase{"99", "(unreliable)", "(not reported)"}),
    vex::test::NamedBy<&FrictionCase::bb>{});

TEST(SnowtamRegional, CoefficientUsesTheDecimalSymbol)
{
    // The first Regional field is the decimal symbol, so coefficient 28 becomes "0,28". The second
    // field gives the same result whether it is "." or a multi-byte character.
    EXPECT_EQ(Decoded("88290528", {",", "."}).Caption(7), "0,28");
    EXPECT_EQ(Decoded("88290528", {",", "\xE2\x80\xAF"}).Caption(7), "0,28");
}

// A wrong length clears what an earlier group decoded and shows the message.
TEST(SnowtamLength, WrongLengthOnlyWarns)
{
    // Empty text, seven characters, nine characters, and nine characters that include a space.
    for (const std::string group : {"", "8829053", "882905331", "8829 0533"}) {
        // Starts from a decoded group, so the test can see that the rows are cleared and the fonts
        // go back to 12 pt.
        PageRig rig = Decoded("88290533");
        rig.s.EntryText = group;
        vex::PageContext c{rig.s, rig.dialogs};
        vex::Convert_Snowtam(c);
        EXPECT_EQ(rig.dialogs.events, std::vector<std::string>{kLengthMessage}) << group;
        for (int n = 1; n <= 8; ++n) {
            EXPECT_EQ(rig.Caption(n), "") << group << " row " << n;
            EXPECT_EQ(rig.s.rows[static_cast<size_t>(n)].fontPt, 12) << group << " row " << n;
        }
    }
}

// Characters, not bytes: a group with letters outside ASCII is eight long.
TEST(SnowtamLength, CountsCharactersNotBytes)
{
    // Eight characters but more than eight bytes. The non-ASCII letter in the deposit position
    // leaves row 2 empty, as "A" does, while depth 05 still decodes.
    const PageRig rig = Decoded("88\xC3\xA9" "905\xE2\x82\xAC" "3");
    EXPECT_TRUE(rig.dialogs.events.empty());
    EXPECT_EQ(rig.Caption(2), "");
    EXPECT_EQ(rig.Caption(6), "05 mm");
    EXPECT_EQ(rig.Caption(8), "(not reported)"); // "\u20AC3" is no number
}

// Random texts up to 16 characters: digits, signs, separators, letters in
// and outside ASCII and bytes that are no UTF-8 at all. Each piece is one
// character, so the piece count is the text's length.
TEST(SnowtamAnyText, DecodesOrWarnsWithoutFailing)
{
    // The NUL is built with std::string(1, '\0') because a "\0" literal would convert to an empty
    // string.
    const std::vector<std::string> pieces = {
        "0", "1", "2", "5", "8", "9", "/", ".", ",", "-", "+", "e", "E", " ", "\t", "A", std::string(1, '\0'),
        "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xFF", "\xC0", "\x80",
    };
    // A fixed seed makes std::mt19937 give the same sequence every run, so any failing text can be
    // reproduced.
    std::mt19937 random(20240517);
    for (int round = 0; round < 5000; ++round) {
        // Half the rounds force length 8 so that full decoding is exercised often; the others take
        // 0 to 16 pieces.
        const size_t length = random() % 2 ? 8 : random() % 17;
        std::string text;
        for (size_t i = 0; i < length; ++i)
            text += pieces[random() % pieces.size()];
        // Each text is run with the default Regional and with "," as the decimal symbol.
        for (const vex::Regional& regional : {vex::Regional{}, vex::Regional{",", "."}}) {
            const PageRig rig = Decoded(text, regional);
            SCOPED_TRACE(testing::PrintToString(text));
            // Conversion never rewrites the entry text, whether it decodes or warns.
            EXPECT_EQ(rig.s.EntryText, text);
            if (length != 8) {
                EXPECT_EQ(rig.dialogs.events, std::vector<std::string>{kLengthMessage});
                continue;
            }
            EXPECT_TRUE(rig.dialogs.events.empty());
            // On any eight-character text, rows 1, 4 and 6 always get a caption and rows 3 and 5
            // always stay empty. Rows 2, 7 and 8 may be empty.
            EXPECT_FALSE(rig.Caption(1).empty());
            EXPECT_EQ(rig.Caption(3), "");
            EXPECT_FALSE(rig.Caption(4).empty());
            EXPECT_EQ(rig.Caption(5), "");
            EXPECT_FALSE(rig.Caption(6).empty());
            for (int n = 1; n <= 8; ++n) {
                const std::string& caption = rig.Caption(n);
                // Inputs such as "e", "+" or "." must never make a coefficient print as a
                // non-finite number.
                EXPECT_EQ(caption.find("nan"), std::string::npos);
                EXPECT_EQ(caption.find("inf"), std::string::npos);
                // Characters are counted with SplitCharacters, not bytes: more than 13 gives 9 pt,
                // otherwise 12 pt.
                EXPECT_EQ(rig.s.rows[static_cast<size_t>(n)].fontPt,
                          vex::SplitCharacters(caption).size() > 13 ? 9 : 12);
            }
        }
    }
}

} // namespace
