// A --script run against the reference-rate feed on a server of this
// machine: the transcript and the settings file it leaves, compared with
// tests/data/feed. The settings file is written with the server's port.
#include "../support/loopback_http_server.h"
#include "../support/temp_folder.h"
#include "day_number.h"
#include "script_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Reads a fixture from the feed folder under tests/data as raw bytes, so the CRLF line ends of the
// expected transcripts are compared exactly.
std::string Data(const std::string& name)
{
    return vex::test::ReadBytes((fs::path(VEX_TEST_DATA) / "feed" / name).string());
}

TEST(FeedScript, DownloadsConvertsAndTells)
{
    vex::test::LoopbackHttpServer server;
    // The server answers this path with status 200 and the fixture XML as the body.
    server.Set("/eurofxref-daily.xml", {200, Data("eurofxref-daily.xml"), "", false});
    vex::test::TempFolder folder;
    fs::create_directory(folder.path() / "Tech");
    // The [Download] section points the rate address at the loopback server. It is kept as one
    // string so the final check can require it to come back byte for byte after [Rates].
    const std::string download = "[Download]\r\nEcbAddress=" + server.Url("/eurofxref-daily.xml") +
                                 "\r\nConnectTimeout=5\r\nTimeout=20\r\n";
    // The settings file starts with only EUR=1 under [Rates]; every other rate in the final file
    // must come from the run.
    vex::test::WriteBytes(folder / "Tech/vexAEROMATE.ini", "[Rates]\r\nEUR=1\r\n\r\n" + download);

    std::istringstream in(Data("ecb_download.script"));
    std::ostringstream out, err;
    // On a nonzero status the error stream is printed with the failure.
    EXPECT_EQ(vex::RunScript(in, out, err, vex::Regional{".", ","}, folder.path().string()), 0) << err.str();
    EXPECT_EQ(out.str(), Data("ecb_download.out"));
    // Exactly three requests must reach the server during the run.
    EXPECT_EQ(server.Requests().size(), 3u);

    // The Date key is expected to hold today's day number, taken when the check runs.
    const std::string today = std::to_string(vex::TodayDayNumber());
    // The fetched rates follow EUR, then RatesDate and Date, then the other keys in the order
    // given, and the untouched [Download] section last.
    EXPECT_EQ(vex::test::ReadBytes(folder / "Tech/vexAEROMATE.ini"),
              "[Rates]\r\nEUR=1\r\nAUD=1.6612\r\nCAD=1.4688\r\nINR=90.2155\r\nJPY=162.85\r\nGBP=0.85553\r\n"
              "USD=1.0876\r\nRatesDate=2024-03-01\r\nDate=" + today + "\r\nmyCurrName=Krone\r\n"
              "myCurrCode=XYZ\r\nMXN=18.4702\r\n\r\n" + download);
}

TEST(FeedScript, FreshRatesReachTheOpenPage)
{
    vex::test::LoopbackHttpServer server;
    // The first request gets a 503 and the second the feed, so a reload after the failed fetch
    // must bring the rates in; the check below expects exactly these two requests.
    server.SetEach("/eurofxref-daily.xml",
                   {{503, "down for maintenance", "", false}, {200, Data("eurofxref-daily.xml"), "", false}});
    vex::test::TempFolder folder;
    fs::create_directory(folder.path() / "Tech");
    vex::test::WriteBytes(folder / "Tech/vexAEROMATE.ini",
                          "[Rates]\r\nEUR=1\r\n\r\n[Download]\r\nEcbAddress=" + server.Url("/eurofxref-daily.xml") +
                              "\r\nConnectTimeout=5\r\nTimeout=20\r\n");

    std::istringstream in(Data("rates_reload.script"));
    std::ostringstream out, err;
    EXPECT_EQ(vex::RunScript(in, out, err, vex::Regional{".", ","}, folder.path().string()), 0) << err.str();
    EXPECT_EQ(out.str(), Data("rates_reload.out"));
    EXPECT_EQ(server.Requests().size(), 2u);
}

} // namespace
