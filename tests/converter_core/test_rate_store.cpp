/*
 * Tests how stored currency rates are read and changed. Each test writes a settings file through
 * CurrencyRig and takes a page or frame context from it. It then calls LoadRates, LoadUnits,
 * Convert_Currency or SetOwnCurrency and compares the recorded dialog events, the file's text and
 * the page's rows. LoadRates takes today's day number as an argument, so each test fixes it, and
 * DayNumber's scale is checked first.
 */
#include "day_number.h"
#include "catalogue.h"
#include "number_text.h"
#include "currency_page.h"
#include "rate_store.h"
#include "file_lock.h"
#include "rate_test_rig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>

#include <sys/stat.h>

using vex::LoadRates;
using vex::Regional;
using vex::testing_rig::CurrencyRig;

namespace {

// Nothing listens on port 1 of this machine; the addresses keep the
// connection check independent of the machine's network.
const std::string kOffline = "[Download]\r\nEcbAddress=http://127.0.0.1:1/feed.xml\r\nHost=127.0.0.1:1\r\n";
// How the recording dialogs log the download offer, with the answer they gave; expecting this
// event means expecting the offer.
const std::string kQuestion = "question | Currency | Download recent currency rates ? -> no";

// Day 0 is 30 December 1899, so 31 December is 1 and 1 January 1900 is 2; the later dates check
// the count across leap years.
TEST(DayNumber, DaysSinceTheEndOf1899)
{
    const struct {
        int y;
        unsigned m, d;
        long n;
    } cases[] = {{1899, 12, 30, 0}, {1900, 1, 1, 2}, {2000, 1, 1, 36526}, {2012, 9, 28, 41180}, {2024, 3, 1, 45352}};
    for (const auto& c : cases)
        EXPECT_EQ(vex::DayNumber(c.y, c.m, c.d), c.n) << c.y << "-" << c.m << "-" << c.d;
}

struct StaleCase {
    const char* dateLine; // "" for none
    long today;
    bool offered;
};

// Date=41180 is offered on 41188, eight days later, but not on 41187, seven days later. A date
// after today is not offered, while a missing, empty or non-numeric date is.
const StaleCase kStale[] = {
    {"Date=41180", 41188, true}, {"Date=41180", 41187, false}, {"Date=41190", 41188, false},
    {"", 41188, true},           {"Date=", 41188, true},       {"Date=soon", 41188, true},
};

TEST(LoadRates, OffersDownloadAfterSevenDays)
{
    for (const StaleCase& c : kStale) {
        CurrencyRig rig("[Rates]\r\nEUR=1\r\n" + std::string(c.dateLine) + "\r\n" + kOffline);
        vex::PageContext ctx = rig.Context();
        LoadRates(ctx, c.today);
        const std::vector<std::string> expected = c.offered ? std::vector<std::string>{kQuestion}
                                                            : std::vector<std::string>{};
        EXPECT_EQ(rig.dialogs.events, expected) << c.dateLine << " today " << c.today;
    }
}

TEST(LoadRates, ReadsRatesInRowOrderInEveryRegion)
{
    const std::string ini = "[Rates]\r\nDate=99999\r\nAUD=1.5\r\nCAD=1.2345\r\nEUR=1\r\nINR=abc\r\n"
                            "JPY=130.25\r\nGBP=\"0.85\"\r\nMXN=20.5\r\nmyCurrCode=mxn\r\n" +
                            kOffline;
    // Index 0 is unused; rows 1 to 8 are AUD, CAD, EUR, INR, JPY, GBP, USD and the own currency.
    // INR's non-number reads as 0, GBP's quoted value is read without its quotes, the absent USD
    // is 0, and row 8 takes MXN's 20.5 through the stored code mxn.
    const std::array<float, 9> expected{0, 1.5f, 1.2345f, 1, 0, 130.25f, 0.85f, 0, 20.5f};
    // The same file gives the same rates whatever the regional decimal and grouping marks, the
    // last being a multi-byte separator, so stored values are not parsed with the regional marks.
    for (const Regional& r : {Regional{".", ","}, Regional{",", "."}, Regional{",", "\xE2\x80\xAF"}}) {
        CurrencyRig rig(ini, r);
        vex::PageContext ctx = rig.Context();
        EXPECT_EQ(LoadRates(ctx, 45000), expected) << "decimal " << r.decimal;
        // The code is reported as stored, in lower case, even though its rate came from the MXN
        // line.
        EXPECT_EQ(rig.OwnCurrencyCode(), "mxn");
        EXPECT_TRUE(rig.dialogs.events.empty());
    }
}

TEST(LoadRates, OwnCurrencyCodeFromTheStoredCode)
{
    // A stored code counts only at three characters: empty, two- and four-character codes fall
    // back to XXX. Blanks, dots and a multi-byte character followed by two letters are kept, the
    // last being five bytes but three characters.
    const struct {
        const char* stored;
        const char* own;
    } cases[] = {
        {"MXN", "MXN"}, {"", "XXX"},    {"MX", "XXX"},          {"MXNN", "XXX"}, {"A B", "A B"},
        {"a.b", "a.b"}, {"\xE2\x82\xAC" "AB", "\xE2\x82\xAC" "AB"},
    };
    for (const auto& c : cases) {
        CurrencyRig rig("[Rates]\r\nDate=99999\r\nXXX=2.5\r\nmyCurrCode=" + std::string(c.stored) + "\r\n" + kOffline);
        vex::PageContext ctx = rig.Context();
        const auto rates = LoadRates(ctx, 45000);
        EXPECT_EQ(rig.OwnCurrencyCode(), c.own) << c.stored;
        // Only XXX has a rate in this file, so row 8 holds 2.5 exactly when the fallback is in
        // use.
        EXPECT_EQ(rates[8], std::string(c.own) == "XXX" ? 2.5f : 0.0f) << c.stored;
    }
}

TEST(LoadRates, MissingFileReadsAsEmpty)
{
    CurrencyRig rig("");
    // The rig's file is removed so that LoadRates meets no file at all.
    std::filesystem::remove(rig.IniPath());
    vex::PageContext ctx = rig.Context();
    // Missing "Date" offers the download; a machine without a network says
    // so instead: either way the person hears about it, and nothing is
    // created.
    EXPECT_EQ(LoadRates(ctx, 45000), (std::array<float, 9>{0, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(rig.OwnCurrencyCode(), "XXX");
    ASSERT_EQ(rig.dialogs.events.size(), 1u);
    EXPECT_TRUE(rig.dialogs.events[0] == kQuestion ||
                rig.dialogs.events[0] == "message information | vexAEROMATE | " +
                                             vex::OfflineMessage(rig.s, vex::ReadDownloadSettings(rig.s)))
        << rig.dialogs.events[0];
    EXPECT_FALSE(std::filesystem::exists(rig.IniPath()));
}

// A stored rate that is missing, no number, not positive or not finite in
// single precision is no rate (0); the euro's row then has the factor 1,
// the euro being the base of every quote.
TEST(LoadRates, NoRateIsZeroAndTheEuroIsOne)
{
    // nullptr writes no line. 1e39 overflows single precision while still finite as a double, and
    // 1e999 overflows both, so both read as 0, like nan and inf.
    const std::pair<const char*, float> cases[] = {
        {nullptr, 0},    {"", 0},      {"abc", 0}, {"0", 0},     {"0.0000", 0},       {"-1.5", 0},
        {"1e39", 0},     {"1e999", 0}, {"nan", 0}, {"inf", 0},   {"1.0876", 1.0876f}, {"2", 2},
    };
    for (const auto& [stored, rate] : cases) {
        // USD and EUR get the same text, so each case checks plain row 7 and the euro's row 3,
        // which shows 1 wherever the stored value is no rate.
        const std::string lines = stored ? "USD=" + std::string(stored) + "\r\nEUR=" + stored + "\r\n" : "";
        CurrencyRig rig("[Rates]\r\nDate=99999\r\n" + lines + kOffline);
        vex::PageContext ctx = rig.Context();
        const auto rates = LoadRates(ctx, 45000);
        const char* shown = stored ? stored : "(none)";
        EXPECT_EQ(rates[7], rate) << shown;
        EXPECT_EQ(rates[3], rate == 0 ? 1.0f : rate) << shown;
    }
}

// The currency page with only the euro's rate: nothing is made up.
TEST(CurrencyPage, RowsWithoutARateStayEmpty)
{
    CurrencyRig rig("[Rates]\r\nEUR=1\r\nUSD=1.0876\r\nDate=99999\r\n" + kOffline);
    vex::FrameContext ctx = rig.Context();
    vex::LoadUnits(ctx);
    vex::ResetPage(rig.s);

    rig.s.EnteredValue = 100;
    int row = 3;
    vex::Convert_Currency(ctx, row);
    EXPECT_TRUE(rig.dialogs.events.empty());
    for (int n = 1; n <= 8; ++n) {
        // With 100 entered in the euro's row 3, row 7's expected text is built through NumberText
        // from 100 times the single-precision 1.0876f; every other row stays 0.
        const std::string expected = n == 3 ? "100" : n == 7 ? vex::NumberText(100.0 * 1.0876f, rig.s.regional) : "0";
        EXPECT_EQ(rig.s.rows[static_cast<size_t>(n)].tag, expected) << n;
    }

    // An entry in a row without a rate: a beep, and no row changes.
    std::array<std::string, 9> before;
    for (int n = 1; n <= 8; ++n)
        before[static_cast<size_t>(n)] = rig.s.rows[static_cast<size_t>(n)].tag;
    // Rows 1, 6 and 8 have no stored rate here; an entry in each must beep once and leave every
    // row's text unchanged.
    for (const int empty : {1, 6, 8}) {
        rig.dialogs.events.clear();
        rig.s.EnteredValue = 5;
        row = empty;
        vex::Convert_Currency(ctx, row);
        EXPECT_EQ(rig.dialogs.events, std::vector<std::string>{"beep"}) << empty;
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ(rig.s.rows[static_cast<size_t>(n)].tag, before[static_cast<size_t>(n)]) << empty << " row " << n;
    }
}

// One run of the name and code dialog: the answers given, whether the code is accepted, and what
// the file should then hold.
struct SetCase {
    const char* what;
    std::optional<std::string> name;
    std::optional<std::string> code;
    bool accepted;
    const char* storedName; // after the dialog
    const char* storedCode;
};

// The name is stored even when the code is refused, and a refused code leaves CHF. Codes are
// folded to upper case, and an inner blank is allowed. A dot is refused here although LoadRates
// keeps a stored a.b.
const SetCase kSet[] = {
    {"lower case stored upper", "Mexican Peso", "mxn", true, "Mexican Peso", "MXN"},
    {"blank inside accepted", "Odd", "a b", true, "Odd", "A B"},
    {"two characters", "Peso", "mx", false, "Peso", "CHF"},
    {"four characters", "Peso", "mxnn", false, "Peso", "CHF"},
    {"code box cancelled", "Peso", std::nullopt, false, "Peso", "CHF"},
    {"dot", "Peso", "m.x", false, "Peso", "CHF"},
    {"path separator", "Peso", "a/b", false, "Peso", "CHF"},
    {"backslash", "Peso", "a\\b", false, "Peso", "CHF"},
    {"equals sign", "Peso", "a=b", false, "Peso", "CHF"},
    {"bracket", "Peso", "[ab", false, "Peso", "CHF"},
    {"leading semicolon", "Peso", ";ab", false, "Peso", "CHF"},
    {"control character", "Peso", "a\tb", false, "Peso", "CHF"},
};

TEST(SetOwnCurrency, StoresNameAndCodeOrRefusesTheCode)
{
    const std::string namePrompt = "input | myCurrency | Enter the long name for my currency : \r\re.g. Mexican Peso -> ";
    const std::string codePrompt = "input | myCurrency | Enter the official 3-character code for my currency : \r\re.g. MXN -> ";
    for (const SetCase& c : kSet) {
        CurrencyRig rig("[Rates]\r\nEUR=1\r\nDate=99999\r\nMXN=20.5\r\nmyCurrName=Franc\r\nmyCurrCode=CHF\r\n" + kOffline);
        vex::FrameContext ctx = rig.Context();
        vex::LoadUnits(ctx);
        // The name box is answered first, then the code box, as the expected events show; nullopt
        // is Cancel, recorded as (cancel).
        rig.dialogs.inputAnswers = {c.name, c.code};
        vex::SetOwnCurrency(ctx);

        std::vector<std::string> expected{namePrompt + *c.name, codePrompt + c.code.value_or("(cancel)")};
        expected.push_back(c.accepted ? kQuestion : "message critical | vexAEROMATE | Invalid Currency");
        EXPECT_EQ(rig.dialogs.events, expected) << c.what;
        EXPECT_EQ(rig.Rate("myCurrName"), c.storedName) << c.what;
        EXPECT_EQ(rig.Rate("myCurrCode"), c.storedCode) << c.what;
        const std::string caption = std::string(c.storedName) + " - " + (c.accepted ? c.storedCode : "CHF");
        // Row 8's caption changes only on acceptance; after a refusal it keeps the Franc - CHF
        // loaded before, though the file holds the new name.
        EXPECT_EQ(rig.s.rows[8].unit, c.accepted ? caption : "Franc - CHF") << c.what;
        if (c.accepted) {
            EXPECT_EQ(rig.OwnCurrencyCode(), c.storedCode) << c.what;
        }
    }
}

TEST(SetOwnCurrency, RebuildsTheRowsFactors)
{
    CurrencyRig rig("[Rates]\r\nEUR=1\r\nDate=99999\r\nMXN=20.5\r\n" + kOffline);
    vex::FrameContext ctx = rig.Context();
    vex::LoadUnits(ctx);
    EXPECT_EQ(rig.s.rows[8].unit, " - ");
    EXPECT_EQ(rig.s.UnitFactor[8], 0.0);
    rig.dialogs.inputAnswers = {"Mexican Peso", "mxn"};
    vex::SetOwnCurrency(ctx);
    EXPECT_EQ(rig.s.rows[8].unit, "Mexican Peso - MXN");
    // Row 8 takes MXN's 20.5 and the euro keeps 1, so the factors are rebuilt along with the
    // caption.
    EXPECT_EQ(rig.s.UnitFactor[8], 20.5);
    EXPECT_EQ(rig.s.UnitFactor[3], 1.0);
}

// A name and code that cannot be stored are told, and nothing else happens:
// no download, the page and the code in use stay.
TEST(SetOwnCurrency, NameAndCodeThatCannotBeSavedAreTold)
{
    for (const char* code : {"mxn", "toolong"}) {
        const std::string ini = "[Rates]\r\nEUR=1\r\nDate=99999\r\nmyCurrName=Franc\r\nmyCurrCode=CHF\r\n" + kOffline;
        CurrencyRig rig(ini);
        vex::FrameContext ctx = rig.Context();
        vex::LoadUnits(ctx);
        ::chmod(rig.IniPath().c_str(), 0444);
        rig.dialogs.inputAnswers = {"Mexican Peso", code};
        // With the file read-only, both an acceptable and an over-long code end in the save
        // message as the third and last event, never Invalid Currency.
        vex::SetOwnCurrency(ctx);
        ASSERT_EQ(rig.dialogs.events.size(), 3u) << code;
        EXPECT_EQ(rig.dialogs.events[2],
                  "message critical | vexAEROMATE | The currency rates could not be saved.\r\rThe settings file " +
                      rig.IniPath() + " cannot be written: the file is read-only.")
            << code;
        EXPECT_EQ(rig.Ini(), ini) << code;
        EXPECT_EQ(rig.OwnCurrencyCode(), "CHF") << code;
        EXPECT_EQ(rig.s.rows[8].unit, "Franc - CHF") << code;
    }
}

// Recording dialogs whose wait, as the window's, hands the task a cancel
// flag: what the person does while it waits is `during`.
class WaitingDialogs : public vex::test::RecordingDialogs {
public:
    // Runs inside Wait before the task and is handed the same flag, so it can cancel the wait or
    // free the file before the task looks.
    std::function<void(std::atomic<bool>& cancel)> during;

    // Records the wait's text, then runs during and the task in turn on the calling thread, with a
    // fresh flag for each call.
    void Wait(const std::string& text, const std::function<void(const std::atomic<bool>& cancel)>& task) override
    {
        events.push_back("wait | " + text);
        std::atomic<bool> cancel{false};
        if (during)
            during(cancel);
        task(cancel);
    }
};

// A settings file held by another program is waited for, through the
// dialogs' wait, which names it; a cancelled wait says it is in use.
TEST(SetOwnCurrency, SettingsFileInUseIsWaitedForAndNamed)
{
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "the other program lets go");
        const std::string ini = "[Rates]\r\nEUR=1\r\nDate=99999\r\nmyCurrName=Franc\r\nmyCurrCode=CHF\r\n" + kOffline;
        CurrencyRig rig(ini);
        // The test itself holds a write lock on the settings file in place of the other program.
        vex::platform::FileWriteLock other(rig.IniPath());
        ASSERT_FALSE(other.Acquire(std::chrono::milliseconds(0)));
        WaitingDialogs dialogs;
        dialogs.inputAnswers = {"Mexican Peso", "MXN"};
        dialogs.during = [&](std::atomic<bool>& cancel) {
            if (cancelled)
                cancel = true;
            else
                other.Release();
        };
        vex::FrameContext ctx{rig.s, dialogs};
        vex::SetOwnCurrency(ctx);

        const std::string file = "The settings file " + rig.IniPath() + " is in use by another program.";
        // The events are the name prompt, the code prompt and the wait naming the file. Then comes
        // the save message when cancelled, or the download question once the lock is released.
        ASSERT_EQ(dialogs.events.size(), 4u);
        EXPECT_EQ(dialogs.events[2], "wait | " + file + "\n\nWaiting until it is free...");
        if (cancelled) {
            EXPECT_EQ(dialogs.events[3],
                      "message critical | vexAEROMATE | The currency rates could not be saved.\r\r" + file);
            EXPECT_EQ(rig.Ini(), ini);
        } else {
            EXPECT_EQ(dialogs.events[3], kQuestion);
            EXPECT_EQ(rig.Rate("myCurrCode"), "MXN");
        }
    }
}

TEST(SetOwnCurrency, EmptyOrCancelledNameChangesNothing)
{
    // Cancel and an empty answer are both tried; mxn waits for a code box that should never open.
    for (const std::optional<std::string>& name : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        const std::string ini = "[Rates]\r\nmyCurrName=Franc\r\nmyCurrCode=CHF\r\n";
        CurrencyRig rig(ini);
        vex::FrameContext ctx = rig.Context();
        rig.dialogs.inputAnswers = {name, "mxn"};
        vex::SetOwnCurrency(ctx);
        // Only the name prompt is recorded.
        EXPECT_EQ(rig.dialogs.events.size(), 1u);
        EXPECT_EQ(rig.Ini(), ini);
    }
}

} // namespace
