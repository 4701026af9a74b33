#include "ini_values.h"

#include "update_fixture.h"

#include <gtest/gtest.h>

namespace vex::launcher {
namespace {

std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// The limit of a settings value is 254 characters, not bytes: a value in a
// language with accents comes back as long as one without.
TEST(IniValues, ReadKeepsTwoHundredFiftyFourCharacters)
{
    test::Suite suite;
    test::RecordingUi ui;
    const std::string file = suite.base + "/tech/vexSoft.ini";
    test::PutFile(file, "[vexSoft]\r\nName=" + Repeat("\xC3\xA9", 300) + "\r\nPlain=" + std::string(300, 'x') + "\r\n");

    EXPECT_EQ(ReadIniValue("vexSoft", "Name", file, true, suite.state, ui), Repeat("\xC3\xA9", 254));
    EXPECT_EQ(ReadIniValue("vexSoft", "Plain", file, true, suite.state, ui), std::string(254, 'x'));
    EXPECT_TRUE(ui.lines.empty());
}

} // namespace
} // namespace vex::launcher
