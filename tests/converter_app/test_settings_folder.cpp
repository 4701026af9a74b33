// Where the converter keeps its settings: the choice, the look at the
// program folder, and the first start of an installed copy.
#include "../support/temp_folder.h"
#include "settings_folder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;
using vex::test::ReadBytes;
using vex::test::TempFolder;
using vex::test::WriteBytes;

namespace {

TEST(ChooseSettingsFolder, OptionThenWritableProgramFolderThenTheUsersSettingsFolder)
{
    const struct {
        const char* name;
        vex::SettingsFacts facts;
        const char* folder;
        bool perUser;
    } cases[] = {
        {"--folder wins over a writable program folder", {"/data/mine", "/opt/vex", true, "/cfg"}, "/data/mine", false},
        {"--folder wins over a read-only one", {"rel/dir", "/usr/bin", false, "/cfg"}, "rel/dir", false},
        {"portable copy", {"", "/media/stick/vex", true, "/cfg"}, "/media/stick/vex", false},
        {"installed", {"", "/usr/bin", false, "/cfg"}, "/cfg/vexAEROMATE", true},
        {"installed, folder with a slash", {"", "/usr/bin", false, "/cfg/"}, "/cfg/vexAEROMATE", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const vex::SettingsFolder chosen = vex::ChooseSettingsFolder(c.facts);
        EXPECT_EQ(chosen.folder, c.folder);
        EXPECT_EQ(chosen.perUser, c.perUser);
    }
}

TEST(TechWritable, OnlyAnExistingFolderThatMayBeWritten)
{
    TempFolder dir;
    EXPECT_FALSE(vex::TechWritable(dir.path().string())) << "no Tech/";
    WriteBytes(dir / "Tech", "a file, not a folder");
    EXPECT_FALSE(vex::TechWritable(dir.path().string()));
    fs::remove(dir / "Tech");
    fs::create_directory(dir / "Tech");
    EXPECT_TRUE(vex::TechWritable(dir.path().string()));
    // Below the file system's rights only the superuser still writes.
    if (::geteuid() != 0) {
        ::chmod((dir / "Tech").c_str(), 0555);
        EXPECT_FALSE(vex::TechWritable(dir.path().string()));
        ::chmod((dir / "Tech").c_str(), 0755);
    }
}

TEST(DeliveredSettingsFile, LiesInTheSharedDataOfTheSameInstallation)
{
    EXPECT_EQ(vex::DeliveredSettingsFile("/usr/bin"), "/usr/share/vexAEROMATE/vexAEROMATE.ini");
    EXPECT_EQ(vex::DeliveredSettingsFile("/tmp/prefix/bin"), "/tmp/prefix/share/vexAEROMATE/vexAEROMATE.ini");
}

class PerUserFolder : public ::testing::Test {
protected:
    TempFolder dir;
    std::string delivered = dir / "delivered.ini";
    std::string folder = dir / "config/vexAEROMATE";
    std::string ini = folder + "/Tech/vexAEROMATE.ini";
    const std::string deliveredText = "[Rates]\r\nEUR=1\r\n\r\n[Download]\r\nHost=www.example.com\r\n";

    void SetUp() override { WriteBytes(delivered, deliveredText); }
};

TEST_F(PerUserFolder, FirstStartCreatesTheFolderAndCopiesTheDeliveredFile)
{
    EXPECT_EQ(vex::PreparePerUserFolder(folder, delivered), "");
    EXPECT_EQ(ReadBytes(ini), deliveredText);
    // The copy is the user's to write, whatever the delivered file's rights.
    EXPECT_EQ(::access(ini.c_str(), W_OK), 0);
    EXPECT_EQ(ReadBytes(delivered), deliveredText);
}

TEST_F(PerUserFolder, AnExistingFileIsNeverReplaced)
{
    fs::create_directories(folder + "/Tech");
    const std::string users = "[Rates]\r\nEUR=1\r\nUSD=1.0845\r\nDate=46000\r\nmyCurrCode=CHF\r\n";
    WriteBytes(ini, users);
    EXPECT_EQ(vex::PreparePerUserFolder(folder, delivered), "");
    EXPECT_EQ(ReadBytes(ini), users);

    // Not even an empty file, nor a link to a file elsewhere, nor one to
    // nowhere.
    WriteBytes(ini, "");
    EXPECT_EQ(vex::PreparePerUserFolder(folder, delivered), "");
    EXPECT_EQ(ReadBytes(ini), "");
    fs::remove(ini);
    fs::create_symlink(dir / "nowhere.ini", ini);
    EXPECT_EQ(vex::PreparePerUserFolder(folder, delivered), "");
    EXPECT_TRUE(fs::is_symlink(ini));
    EXPECT_FALSE(fs::exists(dir / "nowhere.ini"));
}

// A start killed while it copies the delivered file leaves no settings
// file at all, never a part of one that would count as the user's; the
// next start makes the whole copy.
TEST_F(PerUserFolder, KillDuringTheFirstCopyLeavesNoFile)
{
    const std::string big = deliveredText + ";" + std::string(8000, 'x') + "\r\n";
    WriteBytes(delivered, big);
    fs::create_directories(folder + "/Tech");
    const pid_t child = ::fork();
    if (child == 0) {
        // The copy is killed once it has written 1,000 bytes: a file larger
        // than the limit ends the process with SIGXFSZ.
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        (void)vex::PreparePerUserFolder(folder, delivered);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    EXPECT_FALSE(fs::exists(fs::symlink_status(ini)));

    EXPECT_EQ(vex::PreparePerUserFolder(folder, delivered), "");
    EXPECT_TRUE(ReadBytes(ini) == big);
    // The killed copy's temporary file is gone too: the settings file and
    // the writers' lock file are all that is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder + "/Tech"), fs::directory_iterator{}), 2);
}

TEST_F(PerUserFolder, ProblemsAreReportedAndLeaveNoFile)
{
    // Without a delivered file the folder is made, no settings file.
    EXPECT_EQ(vex::PreparePerUserFolder(folder, dir / "missing.ini"),
              "cannot read the delivered settings file " + dir / "missing.ini");
    EXPECT_TRUE(fs::is_directory(folder + "/Tech"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(ini)));

    // A file where the folder should be.
    WriteBytes(dir / "blocked", "");
    const std::string problem = vex::PreparePerUserFolder(dir / "blocked", delivered);
    EXPECT_EQ(problem.rfind("cannot create " + dir / "blocked/Tech: ", 0), 0u) << problem;
}

} // namespace
