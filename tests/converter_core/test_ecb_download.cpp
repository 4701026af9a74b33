// The rate download from the euro reference-rate feed, over a real socket.
#include "../support/loopback_http_server.h"
#include "ecb_feed_text.h"
#include "rate_download.h"
#include "rate_information.h"
#include "rate_test_rig.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using vex::test::HttpReply;
using vex::test::LoopbackHttpServer;
using vex::testing_rig::CurrencyRig;
using vex::testing_rig::EcbFeedText;
using vex::testing_rig::kDayRates;

namespace {

// The feed is served under this path; the settings file's EcbAddress points at it, and Serve and
// the request check use the same path.
const char* const kFeedPath = "/stats/eurofxref-daily.xml";
// The question is recorded together with its answer, which FeedRig queues as Yes.
const std::string kQuestionYes = "question | Currency | Download recent currency rates ? -> yes";
// Ends in two carriage returns because each download failure appends its reason after it; kNotRead
// is always shown alone.
const std::string kNotDownloaded = "message critical | vexAEROMATE | The currency rates could not be downloaded.\r\r";
const std::string kNotRead =
    "message critical | vexAEROMATE | The currency rates could not be read from the downloaded file.";

// A feed on this machine, a settings file that names it, and the person
// answering Yes.
struct FeedRig {
    // Declared before `rig`, so the server is built first and its Url is ready when rig's
    // initialiser writes the settings file.
    LoopbackHttpServer server;
    CurrencyRig rig;

    // The settings name MaxBytes=4096 and Timeout=1, which the oversized and never-ending failure
    // cases rely on.
    explicit FeedRig(const std::string& rates = "EUR=1\r\n")
        : rig("[Rates]\r\n" + rates + "\r\n[Download]\r\nEcbAddress=" + server.Url(kFeedPath) +
              "\r\nConnectTimeout=2\r\nTimeout=1\r\nMaxBytes=4096\r\n")
    {
        // XXX is not in any feed here, so by default no own-currency rate is expected and no
        // missing-rate message comes from it.
        rig.OwnCurrencyCode() = "XXX";
        // One queued answer for the one question; without it the question is answered No and
        // nothing is downloaded.
        rig.dialogs.questionAnswers = {true};
    }
    void Serve(HttpReply reply) { server.Set(kFeedPath, std::move(reply)); }
    // The cases treat 2024-03-02 as tomorrow and 2024-03-03 as the day after tomorrow relative to
    // this default; it is also what the file keeps as Date.
    void Run(long today = 45352)
    {
        // A fresh context on each run, over the rig's state and recording dialogs.
        vex::PageContext ctx = rig.Context();
        vex::DownloadRates(ctx, today);
    }
    // Rebuilds the whole file exactly as the constructor wrote it, with `rates` in place, so tests
    // can compare the file byte for byte; it must stay in step with the constructor's text.
    std::string Settings(const std::string& rates) const
    {
        return "[Rates]\r\n" + rates + "\r\n[Download]\r\nEcbAddress=" + server.Url(kFeedPath) +
               "\r\nConnectTimeout=2\r\nTimeout=1\r\nMaxBytes=4096\r\n";
    }
};

TEST(EcbDownload, StoresTheSevenRatesAsTheFeedWritesThemThenTheDays)
{
    FeedRig f;
    // An own currency that is in the feed, so an eighth rate (MXN) is stored after the seven.
    f.rig.OwnCurrencyCode() = "MXN";
    f.Serve({200, EcbFeedText("2024-03-01", kDayRates), "", false});
    f.Run(45352);

    // The hourglass shows for the download and the pointer returns before the beep, which marks
    // success.
    EXPECT_EQ(f.rig.dialogs.events, (std::vector<std::string>{kQuestionYes, "hourglass", "pointer", "beep"}));
    // Exactly one request, to the feed path.
    EXPECT_EQ(f.server.Requests(), std::vector<std::string>{kFeedPath});
    // Keys are added in the order they are written: the rates in the
    // page's order, the feed's day, and today last.
    EXPECT_EQ(f.rig.Ini(), f.Settings("EUR=1\r\nAUD=1.6612\r\nCAD=1.4688\r\nINR=90.2155\r\nJPY=162.85\r\nGBP=0.85553\r\n"
                                      "USD=1.0876\r\nMXN=18.4702\r\nRatesDate=2024-03-01\r\nDate=45352\r\n"));
    // The stored RatesDate is what the information text reports.
    EXPECT_EQ(vex::RatesInformation(f.rig.s),
              "Currency rates are the euro reference rates of the European Central Bank.\r\rRates of 2024-03-01\r\r"
              "Press the Rates button to download the latest rates...");
}

// Every currency missing or with a bad rate is named in one message.
TEST(EcbDownload, CurrencyMissingOrWithABadRateIsReportedAndNotStored)
{
    // Every currency already has a rate, so each case shows which rates are replaced and which
    // keep their old value.
    const std::string old = "EUR=1\r\nAUD=1.5\r\nCAD=1.25\r\nINR=80\r\nJPY=130\r\nGBP=0.875\r\nUSD=1.1\r\n"
                            "CHF=0.9\r\nXXX=2\r\nRatesDate=2024-02-01\r\nDate=45300\r\n";
    // own: the page's own currency; reported: the names in the message; stored: the [Rates]
    // section expected afterwards.
    const struct {
        const char* own;
        vex::testing_rig::FeedRates rates;
        std::string reported;
        std::string stored;
    } cases[] = {
        {"CHF",
         {{"AUD", "abc"}, {"CAD", "-1"}, {"INR", "1e999"}, {"JPY", "162.85"}, {"GBP", "0.85553"}, {"USD", "1.0876"}},
         "AUD, CAD, INR, CHF",
         "EUR=1\r\nAUD=1.5\r\nCAD=1.25\r\nINR=80\r\nJPY=162.85\r\nGBP=0.85553\r\nUSD=1.0876\r\nCHF=0.9\r\nXXX=2\r\n"
         "RatesDate=2024-03-01\r\nDate=45352\r\n"},
        // No own currency: XXX is not in the feed, and nobody is told.
        {"XXX",
         {{"AUD", "1.6612"}, {"CAD", "1.4688"}, {"INR", "90.2155"}, {"JPY", "162.85"}, {"GBP", "0.85553"}, {"USD", "0"}},
         "USD",
         "EUR=1\r\nAUD=1.6612\r\nCAD=1.4688\r\nINR=90.2155\r\nJPY=162.85\r\nGBP=0.85553\r\nUSD=1.1\r\nCHF=0.9\r\nXXX=2\r\n"
         "RatesDate=2024-03-01\r\nDate=45352\r\n"},
        // Numbers that would not come back from the file as they were: too
        // long to read back whole, or beyond single precision.
        {"CHF",
         {{"AUD", std::string(300, '1')}, {"CAD", "1." + std::string(254, '5')}, {"INR", std::string(39, '9')},
          {"JPY", "162.85"}, {"GBP", "0.85553"}, {"USD", "1.0876"}, {"CHF", "0.00000000000000000000000000000000000001"}},
         "AUD, CAD, INR, CHF",
         "EUR=1\r\nAUD=1.5\r\nCAD=1.25\r\nINR=80\r\nJPY=162.85\r\nGBP=0.85553\r\nUSD=1.0876\r\nCHF=0.9\r\nXXX=2\r\n"
         "RatesDate=2024-03-01\r\nDate=45352\r\n"},
    };
    // A new rig for each case, so no file carries over from one case to the next.
    for (const auto& c : cases) {
        FeedRig f(old);
        f.rig.OwnCurrencyCode() = c.own;
        // Double quotes around the attributes, to show the feed is read with either quote
        // character.
        f.Serve({200, EcbFeedText("2024-03-01", c.rates, '"'), "", false});
        f.Run(45352);
        // A partial failure still counts as a download: the message comes between hourglass and
        // pointer, then the beep, and RatesDate and Date are updated.
        std::vector<std::string> expected{kQuestionYes, "hourglass"};
        expected.push_back("message critical | vexAEROMATE | Cannot find currency rate for " + c.reported);
        expected.insert(expected.end(), {"pointer", "beep"});
        EXPECT_EQ(f.rig.dialogs.events, expected) << c.own;
        EXPECT_EQ(f.rig.Ini(), f.Settings(c.stored)) << c.own;
    }
}

// Any failure: the message that says why, no beep, and the settings file
// byte for byte as it was.
struct Failure {
    const char* what;
    HttpReply reply;
    std::string message;
};

// Keeps the text up to the first `before`; if it is not found, find gives npos and the whole text
// is kept.
std::string Cut(const std::string& text, const std::string& before) { return text.substr(0, text.find(before)); }

// Built with single quotes, so Cut's search for "<Cube currency='AUD'" matches. With kDayRates
// that leaves the USD to CHF lines and no closing tags.
const std::string kFeed = EcbFeedText("2024-03-01", kDayRates);

// The feed with a document type declaration holding `declarations`, and
// `reference` in place of the subject's text.
std::string WithDocumentType(const std::string& declarations, const std::string& reference)
{
    // 15 is the length of "Reference rates", the subject text that is replaced.
    std::string body = kFeed;
    body.replace(body.find("Reference rates"), 15, reference);
    // The declaration goes after the XML declaration and before the root element.
    body.insert(body.find("<gesmes:Envelope"), "<!DOCTYPE gesmes:Envelope [" + declarations + "]>\n");
    return body;
}
// Each entity level repeats the one below it eight times, so &lol5; stands for 8^5 = 32768 copies
// of "lol"; the feed must still end in kNotRead.
const Failure kFailures[] = {
    {"not found", {404, "no such file", "", false}, kNotDownloaded + "The server answered 404."},
    {"server error", {503, kFeed, "", false}, kNotDownloaded + "The server answered 503."},
    {"over the size bound", {200, kFeed + std::string(4096, ' '), "", false},
     kNotDownloaded + "The server sent more than 4096 bytes."},
    {"never ends", {200, Cut(kFeed, "<Cube currency='AUD'"), "", true}, kNotDownloaded + "Timeout was reached."},
    {"redirect to a file", {302, "", "Location: file:///etc/hostname\r\n", false},
     kNotDownloaded + "Unsupported protocol."},
    {"moved without a place to go", {301, kFeed, "", false}, kNotDownloaded + "The server answered 301."},
    {"no content", {204, "", "", false}, kNotDownloaded + "The server answered 204."},
    {"rates of the day after tomorrow", {200, EcbFeedText("2024-03-03", kDayRates), "", false}, kNotRead},
    {"rates of a day that never comes", {200, EcbFeedText("9999-12-31", kDayRates), "", false}, kNotRead},
    {"rates of 30 February", {200, EcbFeedText("2026-02-30", kDayRates), "", false}, kNotRead},
    {"truncated", {200, Cut(kFeed, "<Cube currency='AUD'"), "", false}, kNotRead},
    {"empty", {200, "", "", false}, kNotRead},
    {"a web page", {200, "<html><body>Moved</body></html>", "", false}, kNotRead},
    {"no day", {200, EcbFeedText("", kDayRates), "", false}, kNotRead},
    {"no rates", {200, EcbFeedText("2024-03-01", {}), "", false}, kNotRead},
    {"entity bomb",
     {200,
      WithDocumentType("<!ENTITY lol \"lol\"><!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
                       "<!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">"
                       "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">"
                       "<!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">"
                       "<!ENTITY lol5 \"&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;\">",
                       "&lol5;"),
      "", false},
     kNotRead},
};

class EcbDownloadFailure : public testing::TestWithParam<Failure> {};

// A failure shows its message where the beep would come, and no beep follows.
TEST_P(EcbDownloadFailure, ToldAndNothingStored)
{
    const std::string old = "EUR=1\r\nUSD=1.1\r\nRatesDate=2024-02-01\r\nDate=45300\r\n";
    FeedRig f(old);
    f.Serve(GetParam().reply);
    // Read after construction, so the comparison covers every byte written by the rig.
    const std::string before = f.rig.Ini();
    f.Run();
    EXPECT_EQ(f.rig.dialogs.events, (std::vector<std::string>{kQuestionYes, "hourglass", "pointer", GetParam().message}));
    EXPECT_EQ(f.rig.Ini(), before);
}

// No name generator, so the cases are named by their index.
INSTANTIATE_TEST_SUITE_P(Feeds, EcbDownloadFailure, testing::ValuesIn(kFailures));

// Where the feed is made, tomorrow may already have begun.
TEST(EcbDownload, RatesOfTomorrowAreTaken)
{
    // The default settings, holding only EUR=1.
    FeedRig f;
    f.Serve({200, EcbFeedText("2024-03-02", kDayRates), "", false});
    f.Run(45352);
    EXPECT_EQ(f.rig.dialogs.events, (std::vector<std::string>{kQuestionYes, "hourglass", "pointer", "beep"}));
    // The feed's day is stored even though it is one day after `today`.
    EXPECT_EQ(f.rig.Rate("RatesDate"), "2024-03-02");
}

// Rates that cannot be stored are no success: the message says why, no
// beep, and the file is as it was.
TEST(EcbDownload, RatesThatCannotBeSavedAreTold)
{
    FeedRig f("EUR=1\r\nUSD=1.1\r\n");
    f.Serve({200, EcbFeedText("2024-03-01", kDayRates), "", false});
    ::chmod(f.rig.IniPath().c_str(), 0444);
    const std::string before = f.rig.Ini();
    f.Run(45352);
    // The message names the settings file's full path and says why it cannot be written.
    EXPECT_EQ(f.rig.dialogs.events,
              (std::vector<std::string>{
                  kQuestionYes, "hourglass", "pointer",
                  "message critical | vexAEROMATE | The currency rates could not be saved.\r\rThe settings file " +
                      f.rig.IniPath() + " cannot be written: the file is read-only."}));
    EXPECT_EQ(f.rig.Ini(), before);
}

// An entity that names a file of this machine is never read: the feed is
// refused as a whole, although the file holds a fine rate.
TEST(EcbDownload, ExternalEntityIsNotRead)
{
    FeedRig f("EUR=1\r\nUSD=1.1\r\n");
    // A file in the test's temporary folder holding a well-formed rate, so a refusal cannot be
    // blamed on its content.
    const std::string secret = f.rig.dir / "rate.txt";
    vex::test::WriteBytes(secret, "1.2345");
    // The subject's text becomes a reference to an external entity that names that file.
    f.Serve({200, WithDocumentType("<!ENTITY r SYSTEM \"file://" + secret + "\">", "&r;"), "", false});
    const std::string before = f.rig.Ini();
    f.Run();
    EXPECT_EQ(f.rig.dialogs.events, (std::vector<std::string>{kQuestionYes, "hourglass", "pointer", kNotRead}));
    EXPECT_EQ(f.rig.Ini(), before);
}

TEST(RatesInformation, NamesTheSourceAndTheDayOfTheRates)
{
    const std::string press = "\r\rPress the Rates button to download the latest rates...";
    const std::string ecb = "Currency rates are the euro reference rates of the European Central Bank.\r\r";
    // Each case is a settings file and the information text it gives: no RatesDate, Source=ECB
    // with a date, and Source=Converter, whose text names no day.
    const std::pair<std::string, std::string> cases[] = {
        {"[Rates]\r\nEUR=1\r\n", ecb + "No rates have been downloaded yet." + press},
        {"[Rates]\r\nRatesDate=2024-03-01\r\n[Download]\r\nSource=ECB\r\n", ecb + "Rates of 2024-03-01" + press},
        {"[Rates]\r\nRatesDate=2024-03-01\r\n[Download]\r\nSource=Converter\r\n",
         "Currency Rates are retrieved from Google Finance." + press},
    };
    // A fresh CurrencyRig with its own settings folder for each case.
    for (const auto& [ini, text] : cases) {
        CurrencyRig rig(ini);
        EXPECT_EQ(vex::RatesInformation(rig.s), text) << ini;
    }
}

} // namespace
