#include "../support/case_names.h"
#include "../support/loopback_http_server.h"
#include "rate_download.h"
#include "rate_store.h"
#include "rate_test_rig.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>

using vex::test::HttpReply;
using vex::test::LoopbackHttpServer;
using vex::testing_rig::CurrencyRig;
namespace fs = std::filesystem;

namespace {

const char* const kCodes[] = {"AUD", "CAD", "INR", "JPY", "GBP", "USD", "XXX"};
const std::map<std::string, std::string> kRates = {{"AUD", "1.6123"}, {"CAD", "1.4567"}, {"INR", "89.1234"},
                                                   {"JPY", "158.12"}, {"GBP", "0.8512"}, {"USD", "1.0845"},
                                                   {"XXX", "2.5"}};
const std::string kQuestionYes = "question | Currency | Download recent currency rates ? -> yes";

std::string Target(const std::string& code) { return "/finance/converter?a=1&from=EUR&to=" + code; }

// A converter page as the service writes it, CR LF lines.
std::string Page(const std::string& code, const std::string& rate, const std::string& extra = "")
{
    return "<html><head><title>Converter</title></head>\r\n<body>\r\n<div id=currency_converter_result" + extra +
           ">1 EUR = <span class=bld>" + rate + " " + code + "</span>\r\n</div></body></html>\r\n";
}

// A converter service that converts every currency, a settings file with
// old rates that names it as the source, and the person answering Yes.
// The bound of the whole download is long enough for the good pages before a
// stalling one on a busy machine: a stall must be what uses it up.
struct DownloadRig {
    LoopbackHttpServer server;
    CurrencyRig rig;

    DownloadRig()
        : rig("[Rates]\r\nEUR=1\r\nAUD=1\r\nCAD=1\r\nINR=80\r\nJPY=1\r\nGBP=1\r\nUSD=1\r\nXXX=1\r\nDate=41000\r\n"
              "\r\n[Download]\r\nSource=Converter\r\nHost=" +
              server.Host() + "\r\nConnectTimeout=2\r\nTimeout=5\r\nMaxBytes=4096\r\n")
    {
        for (const auto& [code, rate] : kRates)
            server.Set(Target(code), {200, Page(code, rate), "", false});
        rig.OwnCurrencyCode() = "XXX";
        rig.dialogs.questionAnswers = {true};
    }
    void Run(long today = 45000)
    {
        vex::PageContext ctx = rig.Context();
        vex::DownloadRates(ctx, today);
    }
};

TEST(DownloadRates, StoresAllRatesThenTheDate)
{
    DownloadRig d;
    // The service cannot convert to XXX: no message for it, and its "rate"
    // 0.0000 is no rate, so nothing is stored for it.
    d.server.Set(Target("XXX"), {200, Page("XXX", "0.0000", " style=color:red"), "", false});
    d.Run(45000);

    EXPECT_EQ(d.rig.dialogs.events, (std::vector<std::string>{kQuestionYes, "hourglass", "pointer", "beep"}));
    std::vector<std::string> expectedRequests;
    for (const char* code : kCodes) {
        expectedRequests.push_back(Target(code));
        EXPECT_EQ(d.rig.Rate(code), code == std::string("XXX") ? "1" : kRates.at(code)) << code;
        EXPECT_EQ(vex::test::ReadBytes(d.rig.dir / ("Tech/rate_" + std::string(code) + ".htm")),
                  code == std::string("XXX") ? Page("XXX", "0.0000", " style=color:red") : Page(code, kRates.at(code)));
    }
    EXPECT_EQ(d.server.Requests(), expectedRequests);
    EXPECT_EQ(d.rig.Rate("Date"), "45000");
    EXPECT_EQ(d.rig.Rate("EUR"), "1");

    // Fresh for seven days, offered again on the eighth.
    for (const long today : {45007L, 45008L}) {
        d.rig.dialogs.events.clear();
        vex::PageContext ctx = d.rig.Context();
        const auto rates = vex::LoadRates(ctx, today);
        EXPECT_EQ(rates[4], 89.1234f);
        EXPECT_EQ(d.rig.dialogs.events.empty(), today == 45007) << today;
    }
}

// A result the service marks as failed, or a cut-out text that is no
// positive finite decimal number, is reported (not for XXX) and nothing is
// stored for it; the other currencies and the date are.
struct BadText {
    const char* code;
    const char* text;
    const char* mark; // the service's failure mark, or ""
    bool reported;
};

const BadText kBadTexts[] = {
    {"GBP", "N/A", " style=color:red", true}, {"GBP", "abc", "", true}, {"GBP", "-5", "", true},
    {"GBP", "1e400", "", true},               {"GBP", "nan", "", true}, {"GBP", "0", "", true},
    {"GBP", "1,5", "", true},                 {"XXX", "abc", "", false},
};

TEST(DownloadRates, TextThatIsNoRateIsReportedAndNotStored)
{
    for (const BadText& b : kBadTexts) {
        DownloadRig d;
        d.server.Set(Target(b.code), {200, Page(b.code, b.text, b.mark), "", false});
        d.Run();
        std::vector<std::string> expected{kQuestionYes, "hourglass"};
        if (b.reported)
            expected.push_back("message critical | vexAEROMATE | Cannot find currency rate for " + std::string(b.code));
        expected.insert(expected.end(), {"pointer", "beep"});
        EXPECT_EQ(d.rig.dialogs.events, expected) << b.text;
        EXPECT_EQ(d.rig.Rate(b.code), "1") << b.text;
        for (const auto& [code, rate] : kRates) {
            if (code != b.code) {
                EXPECT_EQ(d.rig.Rate(code), rate) << b.text << " " << code;
            }
        }
        EXPECT_EQ(d.rig.Rate("Date"), "45000") << b.text;
    }
}

TEST(DownloadRates, ServiceMarkOnARealNumberIsReportedAndTheRateStored)
{
    DownloadRig d;
    d.server.Set(Target("GBP"), {200, Page("GBP", "0.8512", " style=color:red"), "", false});
    d.Run();
    EXPECT_EQ(d.rig.dialogs.events,
              (std::vector<std::string>{kQuestionYes, "hourglass",
                                        "message critical | vexAEROMATE | Cannot find currency rate for GBP", "pointer",
                                        "beep"}));
    EXPECT_EQ(d.rig.Rate("GBP"), "0.8512");
}

TEST(DownloadRates, LineFeedPagesAreReadAsOneLine)
{
    DownloadRig d;
    for (const auto& [code, rate] : kRates) {
        std::string page = Page(code, rate);
        std::erase(page, '\r');
        d.server.Set(Target(code), {200, page, "", false});
    }
    d.Run();
    for (const auto& [code, rate] : kRates)
        EXPECT_EQ(d.rig.Rate(code), rate) << code;
    EXPECT_EQ(d.rig.Rate("Date"), "45000");
}

// INR, the third currency, fails: AUD and CAD are stored, INR keeps its old
// rate, the rest and the date are not written, and the run ends with the
// message that says why, without the beep. The old saved page of INR is
// gone, so it cannot pass for a fresh one.
const std::string kNotDownloaded = "message critical | vexAEROMATE | The currency rates could not be downloaded.\r\r";
const std::string kNotRead =
    "message critical | vexAEROMATE | The currency rates could not be read from the downloaded file.";

struct BrokenPage {
    const char* what;
    HttpReply reply;
    std::string message;
    std::size_t requests; // how many pages were asked for
};

const BrokenPage kBroken[] = {
    {"not found", {404, "no such page", "", false}, kNotDownloaded + "The server answered 404.", 7},
    {"server error", {500, Page("INR", "89.1"), "", false}, kNotDownloaded + "The server answered 500.", 7},
    {"moved without a place to go", {301, Page("INR", "89.1"), "", false}, kNotDownloaded + "The server answered 301.", 7},
    {"page without the marker", {200, "<html>\r\n<body>busy</body>\r\n</html>\r\n", "", false}, kNotRead, 7},
    {"empty line before the marker", {200, "<html>\r\n\r\n" + Page("INR", "89.1"), "", false}, kNotRead, 7},
    {"empty body", {200, "", "", false}, kNotRead, 7},
    {"body over the size bound", {200, std::string(5000, ' ') + Page("INR", "89.1"), "", false},
     kNotDownloaded + "The server sent more than 4096 bytes.", 7},
    // It uses up the one bound of the whole download: the pages after it
    // are not asked for.
    {"response that never ends", {200, "<html>\r\n<body>", "", true}, kNotDownloaded + "Timeout was reached.", 3},
};

class DownloadRatesBroken : public testing::TestWithParam<BrokenPage> {};

TEST_P(DownloadRatesBroken, StopsAtTheBrokenCurrency)
{
    DownloadRig d;
    d.server.Set(Target("INR"), GetParam().reply);
    const std::string oldPage = d.rig.dir / "Tech/rate_INR.htm";
    vex::test::WriteBytes(oldPage, Page("INR", "77.7"));

    d.Run();

    EXPECT_EQ(d.rig.dialogs.events,
              (std::vector<std::string>{kQuestionYes, "hourglass", "pointer", GetParam().message}));
    EXPECT_EQ(d.rig.Rate("AUD"), kRates.at("AUD"));
    EXPECT_EQ(d.rig.Rate("CAD"), kRates.at("CAD"));
    for (const char* code : {"JPY", "GBP", "USD", "XXX"})
        EXPECT_EQ(d.rig.Rate(code), "1") << code;
    EXPECT_EQ(d.rig.Rate("INR"), "80");
    EXPECT_EQ(d.rig.Rate("Date"), "41000");
    EXPECT_EQ(d.server.Requests().size(), GetParam().requests);
    EXPECT_NE(vex::test::ReadBytes(oldPage), Page("INR", "77.7"));
}

INSTANTIATE_TEST_SUITE_P(Pages, DownloadRatesBroken, testing::ValuesIn(kBroken), vex::test::NamedBy<&BrokenPage::what>{});

// Rates that cannot be stored are no success: the message says why, no
// beep, and the file is as it was; after another failure both are told.
TEST(DownloadRates, RatesThatCannotBeSavedAreTold)
{
    for (const bool brokenPage : {false, true}) {
        DownloadRig d;
        const std::string notSaved = "message critical | vexAEROMATE | The currency rates could not be saved.\r\r"
                                     "The settings file " +
                                     d.rig.IniPath() + " cannot be written: the file is read-only.";
        if (brokenPage)
            d.server.Set(Target("INR"), {200, "<html>\r\n</html>\r\n", "", false});
        ::chmod(d.rig.IniPath().c_str(), 0444);
        const std::string before = d.rig.Ini();
        d.Run();
        const std::vector<std::string> expected =
            brokenPage ? std::vector<std::string>{kQuestionYes, "hourglass", "pointer", kNotRead, notSaved}
                       : std::vector<std::string>{kQuestionYes, "hourglass", "pointer", notSaved};
        EXPECT_EQ(d.rig.dialogs.events, expected) << brokenPage;
        EXPECT_EQ(d.rig.Ini(), before);
    }
}

// Seven stalling pages hold the converter for one "Timeout", not seven.
TEST(DownloadRates, OneTimeBoundForAllRequests)
{
    DownloadRig d;
    for (const char* code : kCodes)
        d.server.Set(Target(code), {200, "<html>\r\n", "", true});
    const std::string before = d.rig.Ini();
    d.Run();
    EXPECT_EQ(d.server.Requests(), std::vector<std::string>{Target("AUD")});
    EXPECT_EQ(d.rig.dialogs.events,
              (std::vector<std::string>{kQuestionYes, "hourglass", "pointer", kNotDownloaded + "Timeout was reached."}));
    EXPECT_EQ(d.rig.Ini(), before);
}

TEST(DownloadRates, NoMeansNothingIsFetched)
{
    DownloadRig d;
    d.rig.dialogs.questionAnswers = {false};
    const std::string before = d.rig.Ini();
    d.Run();
    EXPECT_EQ(d.rig.dialogs.events,
              (std::vector<std::string>{"question | Currency | Download recent currency rates ? -> no"}));
    EXPECT_TRUE(d.server.Requests().empty());
    EXPECT_EQ(d.rig.Ini(), before);
}

TEST(DownloadRates, OwnCurrencyIsFetchedAndStoredUnderItsCode)
{
    DownloadRig d;
    d.rig.OwnCurrencyCode() = "M N";
    d.server.Set(Target("M%20N"), {200, Page("M N", "20.25"), "", false});
    d.Run();
    EXPECT_EQ(d.server.Requests().back(), Target("M%20N"));
    EXPECT_EQ(d.rig.Rate("M N"), "20.25");
    EXPECT_TRUE(fs::exists(d.rig.dir / "Tech/rate_M N.htm"));
    EXPECT_EQ(d.rig.Rate("Date"), "45000");
}

TEST(RateAddress, EncodesTheCode)
{
    const struct {
        const char* host;
        const char* code;
        const char* address;
    } cases[] = {
        {"www.google.com", "USD", "http://www.google.com/finance/converter?a=1&from=EUR&to=USD"},
        {"127.0.0.1:8080", "M N", "http://127.0.0.1:8080/finance/converter?a=1&from=EUR&to=M%20N"},
        {"h", "a&b", "http://h/finance/converter?a=1&from=EUR&to=a%26b"},
        {"h", "#?%", "http://h/finance/converter?a=1&from=EUR&to=%23%3F%25"},
        {"h", "\xE2\x82\xAC", "http://h/finance/converter?a=1&from=EUR&to=%E2%82%AC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vex::RateAddress(c.host, c.code), c.address);
}

TEST(IsLoopbackHost, NamesOfThisMachine)
{
    const std::pair<const char*, bool> cases[] = {
        {"localhost", true},      {"LocalHost:8080", true}, {"127.0.0.1", true},      {"127.1.2.3:80", true},
        {"[::1]:8080", true},     {"::1", true},            {"128.0.0.1", false},     {"127.0.0", false},
        {"127.0.0.1.5", false},   {"127.0.0.256", false},   {"www.google.com", false}, {"127.0.0.1.evil.com", false},
        {"localhost.com", false}, {"", false},
    };
    for (const auto& [host, loopback] : cases)
        EXPECT_EQ(vex::IsLoopbackHost(host), loopback) << host;
}

TEST(AddressHost, HostAndPortOfAnAddress)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml", "www.ecb.europa.eu"},
        {"http://127.0.0.1:8080/feed.xml", "127.0.0.1:8080"},
        {"http://127.0.0.1:8080", "127.0.0.1:8080"},
        {"http://127.0.0.1@example.com/x", "example.com"},
        {"http://user:pw@127.0.0.1:80?x", "127.0.0.1:80"},
        {"http://[::1]:8080/x", "[::1]:8080"},
        {"http://127.0.0.1.example.com/x", "127.0.0.1.example.com"},
        {"127.0.0.1/feed.xml", ""},
    };
    for (const auto& [address, host] : cases)
        EXPECT_EQ(vex::AddressHost(address), host) << address;
}

TEST(ReadDownloadSettings, DefaultsAndOverrides)
{
    CurrencyRig defaults("[Rates]\r\nEUR=1\r\n[Download]\r\nTimeout=-3\r\nMaxBytes=lots\r\n");
    const vex::DownloadSettings d = vex::ReadDownloadSettings(defaults.s);
    EXPECT_EQ(d.source, vex::RateSource::Ecb);
    EXPECT_EQ(d.ecbAddress, "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");
    EXPECT_EQ(d.host, "www.google.com");
    EXPECT_EQ(d.limits.connectTimeoutSeconds, 10);
    EXPECT_EQ(d.limits.timeoutSeconds, 30);
    EXPECT_EQ(d.limits.maxBytes, 1024u * 1024u);
    EXPECT_EQ(d.limits.maxRedirects, 5);

    CurrencyRig set("[download]\r\nsource=converter\r\necbaddress=http://127.0.0.1:9/f.xml\r\nhost=127.0.0.1:8080\r\n"
                    "ConnectTimeout=2\r\nTimeout=1.5\r\nMaxBytes=4096\r\n",
                    vex::Regional{",", "."});
    const vex::DownloadSettings s = vex::ReadDownloadSettings(set.s);
    EXPECT_EQ(s.source, vex::RateSource::Converter);
    EXPECT_EQ(s.ecbAddress, "http://127.0.0.1:9/f.xml");
    EXPECT_EQ(s.host, "127.0.0.1:8080");
    EXPECT_EQ(s.limits.connectTimeoutSeconds, 2);
    EXPECT_EQ(s.limits.timeoutSeconds, 1.5);
    EXPECT_EQ(s.limits.maxBytes, 4096u);

    for (const char* source : {"ECB", "ecb", "", "Google", "Converter2"}) {
        CurrencyRig rig("[Download]\r\nSource=" + std::string(source) + "\r\n");
        EXPECT_EQ(vex::ReadDownloadSettings(rig.s).source, vex::RateSource::Ecb) << source;
    }
}

// Bounds are numbers in a range; anything else takes the default, so no
// text can turn a bound into none.
TEST(ReadDownloadSettings, BoundsOutsideTheirRangeTakeTheDefault)
{
    const struct {
        const char* text;
        double seconds;     // Timeout and ConnectTimeout; -1: the default
        double bytes;       // MaxBytes; -1: the default
    } cases[] = {
        {"0.0001", -1, -1}, {"0.5", -1, -1},    {"0", -1, -1},       {"-3", -1, -1},
        {"1E+300", -1, -1}, {"nan", -1, -1},    {"inf", -1, -1},     {"abc", -1, -1},
        {"30s", -1, -1},    {"1", 1, -1},       {"300", 300, -1},    {"301", -1, -1},
        {"2.5", 2.5, -1},   {"1023", -1, -1},   {"1024", -1, 1024},  {"67108864", -1, 67108864},
        {"67108865", -1, -1}, {"999999999999", -1, -1}, {"1e4", -1, 10000},
    };
    for (const auto& c : cases) {
        const std::string t = c.text;
        CurrencyRig rig("[Download]\r\nConnectTimeout=" + t + "\r\nTimeout=" + t + "\r\nMaxBytes=" + t + "\r\n");
        const vex::DownloadSettings d = vex::ReadDownloadSettings(rig.s);
        EXPECT_EQ(d.limits.timeoutSeconds, c.seconds < 0 ? 30 : c.seconds) << t;
        EXPECT_EQ(d.limits.connectTimeoutSeconds, c.seconds < 0 ? 10 : c.seconds) << t;
        EXPECT_EQ(d.limits.maxBytes, c.bytes < 0 ? 1024u * 1024u : static_cast<std::size_t>(c.bytes)) << t;
    }
}

} // namespace

// Offline, the person learns where the address of the rates is set: the key
// of the source in use and the settings file by its path.
TEST(OfflineMessage, NamesTheKeyAndTheSettingsFile)
{
    for (const auto& [source, key] : {std::pair{"ECB", "EcbAddress"}, std::pair{"Converter", "Host"}}) {
        CurrencyRig rig("[Download]\r\nSource=" + std::string(source) + "\r\n");
        EXPECT_EQ(vex::OfflineMessage(rig.s, vex::ReadDownloadSettings(rig.s)),
                  "Internet connection is required to update the currency rates...\r\r"
                  "The rates are downloaded from the address in \"" + std::string(key) +
                      "\" of section [Download] in " + rig.IniPath() + ".")
            << source;
    }
}
