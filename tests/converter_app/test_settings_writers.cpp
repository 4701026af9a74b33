// Converters that store rates at the same moment into one settings file:
// real vexAEROMATE --script runs against a feed on this machine. Each run
// sets its own currency and downloads; the feed gives every download rates
// of its own, named by their day. Afterwards the file holds every rate of
// the run that wrote last, the own-currency name and code of one run, and
// the own currency's rate of every run: no write is lost.
#include "../converter_core/ecb_feed_text.h"
#include "../support/loopback_http_server.h"
#include "../support/program_run.h"
#include "../support/temp_folder.h"
#include "day_number.h"
#include "private_profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using vex::test::ProgramResult;
using vex::test::RunProgram;

namespace {

const std::string kConverter = VEX_BIN_DIR "/vexAEROMATE";
const char* const kFeedPath = "/eurofxref-daily.xml";
const char* const kFixedCodes[] = {"AUD", "CAD", "INR", "JPY", "GBP", "USD"};

// Run r's own currency.
std::string OwnCode(int r) { return std::string("QA") + static_cast<char>('A' + r); }

// The feed of the n-th download: the day 2024-03-(n+1) and rates that
// differ from every other download's in each code.
std::string Day(std::size_t n) { return "2024-03-" + std::string(n < 9 ? "0" : "") + std::to_string(n + 1); }
std::string Rate(std::size_t n, std::size_t code) { return std::to_string(code + 1) + "." + std::to_string(100 + n); }

vex::testing_rig::FeedRates Feed(std::size_t n, int runs)
{
    vex::testing_rig::FeedRates rates;
    std::size_t code = 0;
    for (const char* fixed : kFixedCodes)
        rates.push_back({fixed, Rate(n, code++)});
    for (int r = 0; r < runs; ++r)
        rates.push_back({OwnCode(r), Rate(n, code++)});
    return rates;
}

void StoreRatesAtOnce(int runs)
{
    vex::test::LoopbackHttpServer server;
    std::vector<vex::test::HttpReply> replies;
    for (std::size_t n = 0; n < static_cast<std::size_t>(runs); ++n)
        replies.push_back({200, vex::testing_rig::EcbFeedText(Day(n), Feed(n, runs)), "", false});
    server.SetEach(kFeedPath, replies);

    vex::test::TempFolder folder;
    fs::create_directory(folder.path() / "Tech");
    const std::string ini = folder / "Tech/vexAEROMATE.ini";
    // A stored day far ahead: opening the page offers no download.
    vex::test::WriteBytes(ini, "[Rates]\r\nEUR=1\r\nDate=99999\r\n\r\n[Download]\r\nEcbAddress=" + server.Url(kFeedPath) +
                                   "\r\nConnectTimeout=30\r\nTimeout=60\r\n");

    std::vector<ProgramResult> results(static_cast<std::size_t>(runs));
    std::vector<std::thread> converters;
    for (int r = 0; r < runs; ++r)
        converters.emplace_back([&, r] {
            const std::string script =
                "page 18\nanswer Name " + OwnCode(r) + "\nanswer " + OwnCode(r) + "\nyes\nmem 1\nclose\n";
            results[static_cast<std::size_t>(r)] = RunProgram(
                {kConverter, {"--folder", folder.path().string(), "--locale", "en_US", "--script", "-"}, {}, script, ""},
                std::chrono::seconds(50));
        });
    for (std::thread& t : converters)
        t.join();

    for (int r = 0; r < runs; ++r) {
        const ProgramResult& result = results[static_cast<std::size_t>(r)];
        EXPECT_TRUE(result.ended && result.status == 0) << OwnCode(r) << " " << result.status << " " << result.err;
        // The download ended with the success beep, and nothing was refused.
        EXPECT_NE(result.out.find("\nbeep\n"), std::string::npos) << OwnCode(r) << "\n" << result.out;
        EXPECT_EQ(result.out.find("message"), std::string::npos) << OwnCode(r) << "\n" << result.out;
    }
    ASSERT_EQ(server.Requests().size(), static_cast<std::size_t>(runs));

    const auto setting = [&](const std::string& key) { return vex::platform::ReadPrivateProfileString("Rates", key, ini); };
    // The run that wrote last is the one whose feed's day is stored: all
    // its rates are there, none of another run.
    const std::string day = setting("RatesDate");
    std::size_t last = 0;
    while (last < static_cast<std::size_t>(runs) && Day(last) != day)
        ++last;
    ASSERT_LT(last, static_cast<std::size_t>(runs)) << "RatesDate=" << day;
    for (std::size_t code = 0; code < std::size(kFixedCodes); ++code)
        EXPECT_EQ(setting(kFixedCodes[code]), Rate(last, code)) << kFixedCodes[code];
    EXPECT_EQ(setting("Date"), std::to_string(vex::TodayDayNumber()));
    EXPECT_EQ(setting("EUR"), "1");

    // Name and code come from one run.
    const std::string code = setting("myCurrCode");
    EXPECT_EQ(setting("myCurrName"), "Name " + code);
    // Every run's own currency is stored, with the rate of a download.
    for (int r = 0; r < runs; ++r) {
        const std::string rate = setting(OwnCode(r));
        bool fromAFeed = false;
        for (std::size_t n = 0; n < static_cast<std::size_t>(runs); ++n)
            fromAFeed = fromAFeed || rate == Rate(n, std::size(kFixedCodes) + static_cast<std::size_t>(r));
        EXPECT_TRUE(fromAFeed) << OwnCode(r) << "=" << rate;
    }
    EXPECT_EQ(vex::platform::ReadPrivateProfileString("Download", "EcbAddress", ini), server.Url(kFeedPath));
    // No temporary file is left behind.
    for (const auto& entry : fs::directory_iterator(folder.path() / "Tech")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "vexAEROMATE.ini" || name == ".vexAEROMATE.ini.lock") << name;
    }
}

TEST(SettingsWriters, TwoConvertersStoringRatesAtOnce)
{
    for (int round = 0; round < 3 && !HasFailure(); ++round)
        StoreRatesAtOnce(2);
}

TEST(SettingsWriters, EightConvertersStoringRatesAtOnce)
{
    for (int round = 0; round < 2 && !HasFailure(); ++round)
        StoreRatesAtOnce(8);
}

} // namespace
