/*
 * Tests how numbers are written as text and read back under a region's decimal and grouping
 * symbols. Doubles keep 15 significant digits and singles 7. Both switch to an exponent with a
 * sign and at least two digits for very large or very small values. ParseNumber is the strict
 * reader and CGetal the lenient one, which gives 0 when no number leads the text.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each Regional gives the decimal symbol first and the grouping symbol second. kFR's grouping
// symbol is several bytes long, so the parsing tests cover a grouping symbol longer than one
// character.
const vex::Regional kUS{".", ","};
const vex::Regional kDE{",", "."};
const vex::Regional kFR{",", "\xE2\x80\xAF"};

TEST(NumberText, DoubleForms)
{
    // The rows show where the exponent form starts: 0.0001 stays plain while 0.000099999 does not,
    // and 999999999999999 stays plain while 1e15 does not. 0.1 + 0.2 is 0.30000000000000004 in
    // binary, and 15 significant digits write it as "0.3". -0.0 is written as "0", with no sign.
    struct Case { double v; const char* us; const char* de; } cases[] = {
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {1, "1", "1"},
        {-2.5, "-2.5", "-2,5"},
        {1.5e20, "1.5E+20", "1,5E+20"},
        {1e-5, "1E-05", "1E-05"},
        {1.0 / 2589988, "3.86102174990772E-07", "3,86102174990772E-07"},
        {0.0001, "0.0001", "0,0001"},
        {0.000099999, "9.9999E-05", "9,9999E-05"},
        {4.0 / 3.0, "1.33333333333333", "1,33333333333333"},
        {123456789012345.0, "123456789012345", "123456789012345"},
        {999999999999999.0, "999999999999999", "999999999999999"},
        {1e15, "1E+15", "1E+15"},
        {9999999999999999.0, "1E+16", "1E+16"},   // 15 digits round up into the next power
        {0.1 + 0.2, "0.3", "0,3"},
        {1e300 * 10, "1E+301", "1E+301"},
        {-1.23e-100, "-1.23E-100", "-1,23E-100"},
        {1851.999692, "1851.999692", "1851,999692"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vex::NumberText(c.v, kUS), c.us) << c.v;
        EXPECT_EQ(vex::NumberText(c.v, kDE), c.de) << c.v;
    }
}

TEST(NumberText, NeverWritesNonNumbers)
{
    // ParseNumber refuses "nan" and "inf", so each of these values must still be written as some
    // ordinary number.
    for (double v : {NAN, INFINITY, -INFINITY}) {
        const std::string t = vex::NumberText(v, kUS);
        EXPECT_TRUE(vex::ParseNumber(t, kUS).has_value()) << t;
    }
}

TEST(NumberText, SingleForms)
{
    // With seven significant digits, 123.456789f becomes "123.4568" and 3.1415927f becomes
    // "3.141593". 1e7f gets the exponent form while 9999999 stays plain.
    struct Case { float v; const char* us; } cases[] = {
        {123.456789f, "123.4568"},
        {101.98f, "101.98"},
        {-999.0f, "-999"},
        {1e7f, "1E+07"},
        {9999999.0f, "9999999"},
        {0.0001f, "0.0001"},
        {1e-5f, "1E-05"},
        {3.1415927f, "3.141593"},
        {0.0f, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vex::NumberTextSingle(c.v, kUS), c.us) << c.v;
    // Singles also use the region's decimal symbol.
    EXPECT_EQ(vex::NumberTextSingle(1.5f, kDE), "1,5");
}

TEST(NumberText, ReadsBackEveryForm)
{
    // Each value has at most 15 significant digits, so writing it and reading it back returns the
    // same double in all three regions.
    for (const auto* r : {&kUS, &kDE, &kFR})
        for (double v : {0.0, 1.0, -2.5, 1.5e20, 1e-5, 0.333333333333333, 123456789012345.0, 3.86102174990772e-07}) {
            const auto back = vex::ParseNumber(vex::NumberText(v, *r), *r);
            ASSERT_TRUE(back.has_value());
            EXPECT_DOUBLE_EQ(*back, v);
        }
}

TEST(ParseNumber, RegionalRules)
{
    // The rows show that surrounding blanks, a leading sign, an exponent and a bare leading or
    // trailing decimal symbol are accepted. Trailing letters, an empty text, a lone sign, an empty
    // exponent, NaN and infinity words, and overflow are refused. Underflow reads as 0.
    struct Case { const char* text; const vex::Regional* r; bool ok; double v; } cases[] = {
        {"12.5", &kUS, true, 12.5},
        {"12,5", &kDE, true, 12.5},
        {"1,234.5", &kUS, true, 1234.5},
        {"1.234,5", &kDE, true, 1234.5},
        {"1\xE2\x80\xAF" "234,5", &kFR, true, 1234.5},
        {" -3 ", &kUS, true, -3},
        {"+4", &kUS, true, 4},
        {"1E-05", &kUS, true, 1e-5},
        {"1,5E+20", &kDE, true, 1.5e20},
        {"2e3", &kUS, true, 2000},
        {".5", &kUS, true, 0.5},
        {"5.", &kUS, true, 5},
        {"3abc", &kUS, false, 0},
        {"", &kUS, false, 0},
        {"-", &kUS, false, 0},
        {"1E", &kUS, false, 0},
        {"nan", &kUS, false, 0},
        {"inf", &kUS, false, 0},
        {"1e999", &kUS, false, 0},
        {"1e-999", &kUS, true, 0},
        {"12,5", &kUS, true, 125},   // "," groups in en_US
        {"1.2.3", &kUS, false, 0},
        {"L 0.00", &kUS, false, 0},
    };
    for (const auto& c : cases) {
        const auto v = vex::ParseNumber(c.text, *c.r);
        EXPECT_EQ(v.has_value(), c.ok) << c.text;
        // The value is compared only when a number was both expected and read.
        if (c.ok && v) {
            EXPECT_DOUBLE_EQ(*v, c.v) << c.text;
        }
    }
}

TEST(CGetal, ZeroForNonNumbersAndLeadingParseWithPoint)
{
    EXPECT_EQ(vex::CGetal("12.5", kUS), 12.5);
    EXPECT_EQ(vex::CGetal("3abc", kUS), 0);
    EXPECT_EQ(vex::CGetal("", kUS), 0);
    EXPECT_EQ(vex::CGetal("12,5", kDE), 12.5);
    // Text with no leading number gives 0, as "3abc" and "" do.
    EXPECT_EQ(vex::CGetal("//", kDE), 0);
    // With "." as decimal symbol a grouped number is read up to the group
    // symbol, as the leading-number parse stops there.
    EXPECT_EQ(vex::CGetal("1,234", kUS), 1);
    EXPECT_EQ(vex::CGetal("-0.05", kUS), -0.05);
    EXPECT_EQ(vex::CGetal("1E-05", kUS), 1e-5);
}

} // namespace
