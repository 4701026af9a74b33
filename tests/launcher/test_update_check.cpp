/*
 * Checks Update_Check and StoredStampValue. Update_Check reports whether the support folder holds
 * a file whose stamp is greater than the Update value stored in tech/vexsoft.ini, and
 * StoredStampValue reads that value. Without a stored stamp every file counts as new and one
 * critical message names the ini, unless the suite has neither a program nor anything to install.
 * A positive check leaves the recording UI with its controls shown and busy.
 */
#include "update_check.h"

#include "file_stamp.h"
#include "update_check_fixture.h"

#include <gtest/gtest.h>

namespace vex::launcher {
namespace {

// Only the leading number counts, after any blanks. Fractions round to the nearest whole with
// halves going to the even side (2.5 gives 2, 3.5 gives 4), an exponent is read (1e3 gives 1000),
// and a value outside the 32-bit signed range, such as 2147483648, gives 0 just as unreadable text
// does.
TEST(StoredStamp, LeadingNumberRoundedToAWholeNumber)
{
    struct Case {
        const char* text;
        std::int64_t value;
    } const cases[] = {
        {"411858085", 411858085}, {"411858085abc", 411858085}, {"  411858085 ; note", 411858085},
        {"", 0},                  {"abc", 0},                  {"-12", -12},
        {"2.5", 2},               {"3.5", 4},                  {"1e3", 1000},
        {"7.", 7},                {".", 0},                    {"2147483647", 2147483647},
        {"2147483648", 0},        {"99999999999999", 0},       {"-2147483648", -2147483648LL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredStampValue(c.text), c.value) << '"' << c.text << '"';
}


TEST_F(UpdateCheck, MissingStampWarnsOnceAndCountsEveryFileAsNew)
{
    test::PutFile(suite.support + "/vexapp1.exe", "new", test::UtcSeconds(2000, 1, 1));
    EXPECT_TRUE(Update_Check(suite.state, ui));
    EXPECT_EQ(ui.lines, (std::vector<std::string>{
                            "message critical | vexFLIGHTBOOK | [vexSoft] - Update= ?\r\rCannot find parameter in " +
                            suite.base + "/tech/vexsoft.ini !"}));
    EXPECT_TRUE(ui.controlsVisible);
    EXPECT_TRUE(ui.busy);
}

TEST_F(UpdateCheck, MissingStampIsNotReportedForASuiteWithNothingToStartOrInstall)
{
    // Nothing installed and nothing to install: the hand-over's message
    // says what to do, alone.
    EXPECT_FALSE(Update_Check(suite.state, ui));
    // Even with the whole suite folder gone, the check stays silent and reports nothing new.
    std::filesystem::remove_all(suite.base);
    EXPECT_FALSE(Update_Check(suite.state, ui));
    EXPECT_TRUE(ui.lines.empty());

    // A suite with its logbook program but without the stamp is told.
    test::PutFile(suite.base + "/VexApp1.EXE", "program");
    EXPECT_FALSE(Update_Check(suite.state, ui));
    EXPECT_EQ(ui.lines, (std::vector<std::string>{
                            "message critical | vexFLIGHTBOOK | [vexSoft] - Update= ?\r\rCannot find parameter in " +
                            suite.base + "/tech/vexsoft.ini !"}));
}

TEST_F(UpdateCheck, OnlyAFileWithAGreaterStampIsNew)
{
    const std::int64_t t = test::UtcSeconds(2012, 10, 3, 17, 24, 18);
    test::PutFile(suite.support + "/a.txt", "a", t);
    test::PutFile(suite.support + "/b.txt", "b", t);
    const std::string stored = std::to_string(Stamp("a.txt"));

    StoreStamp(stored);
    EXPECT_FALSE(Update_Check(suite.state, ui)) << "equal stamps are not new";
    StoreStamp(stored + "xyz");
    EXPECT_FALSE(Update_Check(suite.state, ui)) << "trailing text is ignored";
    EXPECT_TRUE(ui.lines.empty());
    EXPECT_FALSE(ui.controlsVisible);

    // 8.64 seconds later is always the next unit.
    test::PutFile(suite.support + "/b.txt", "b", t + 9);
    // Nine seconds past a.txt puts b.txt exactly one unit above the stored value, so b.txt alone
    // makes the check positive.
    EXPECT_EQ(Stamp("b.txt"), Stamp("a.txt") + 1);
    EXPECT_TRUE(Update_Check(suite.state, ui));
    EXPECT_TRUE(ui.controlsVisible);
}

TEST_F(UpdateCheck, HiddenAndSpecialFilesNeverTriggerAnUpdate)
{
    StoreStamp("1");
    test::PutFile(suite.support + "/.hidden.exe", "x");
    // A folder whose name ends in .exe is not a file and is skipped like the dot-named one, even
    // against a stored stamp as low as 1.
    std::filesystem::create_directories(suite.support + "/folder.exe");
    EXPECT_FALSE(Update_Check(suite.state, ui));
}

TEST_F(UpdateCheck, EmptyOrMissingSupportFolderHasNoUpdate)
{
    StoreStamp("0");
    EXPECT_FALSE(Update_Check(suite.state, ui));
    std::filesystem::remove_all(suite.support);
    EXPECT_FALSE(Update_Check(suite.state, ui));
    EXPECT_TRUE(ui.lines.empty());
}

TEST_F(UpdateCheck, FolderAndFileNamesMatchWithoutRegardToCase)
{
    test::PutFile(suite.support + "/x.txt", "x", test::UtcSeconds(2005, 1, 1));
    std::filesystem::rename(suite.support, suite.base + "/SUPPORT");
    // The folders and the ini are spelled in upper case and the stored value equals the file's
    // stamp, so a silent false shows that both were found.
    test::PutFile(suite.base + "/TECH/VEXSOFT.INI", "[VEXSOFT]\nupdate=" + std::to_string(FileStamp(suite.base + "/SUPPORT/x.txt")) + "\n");
    EXPECT_FALSE(Update_Check(suite.state, ui));
    EXPECT_TRUE(ui.lines.empty()) << "the stamp was found";
}

} // namespace
} // namespace vex::launcher
