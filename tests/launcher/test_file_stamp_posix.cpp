// The time zone of the local clock, set through TZ as POSIX systems take it.
#include "file_stamp.h"

#include "update_fixture.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>


namespace vex::launcher {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;
// 3 October 2012 is day 41185 after 30 December 1899.
constexpr std::int64_t kDay41185 = 41185LL * 86400 * kSecond;

// The stamp reads the modification time on the local clock.
class FileStampZone : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ"))
            saved_ = tz;
        hadTz_ = std::getenv("TZ") != nullptr;
    }
    void TearDown() override
    {
        if (hadTz_)
            ::setenv("TZ", saved_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    static void Zone(const char* tz)
    {
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    std::string saved_;
    bool hadTz_ = false;
};

TEST_F(FileStampZone, ReadsTheLocalTimeOfTheFile)
{
    test::TempFolder dir;
    const std::string file = dir / "Setup.exe";
    // 17:24:18 UTC is 19:24:18 in central Europe's summer time.
    test::PutFile(file, "x", test::UtcSeconds(2012, 10, 3, 17, 24, 18));
    Zone("UTC0");
    EXPECT_EQ(FileStamp(file), 411857252);
    Zone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(FileStamp(file), 411858085);
    EXPECT_EQ(FileStamp(dir / "SETUP.EXE"), 411858085);
    EXPECT_EQ(FileStamp(dir / "missing.exe"), 0);
}

} // namespace
} // namespace vex::launcher
