/*
 * Tests Update_Install, which places the support folder's files in the suite. Archives are first
 * unpacked into support and deleted. Each file then goes to a folder chosen by its extension;
 * components for the system folder may instead set NeedsElevation, and a new database moves the
 * installed one into Lastversion. The greatest stamp in support is written to tech/vexSoft.ini
 * only after a run without error, and a file held open or a suite lock held elsewhere stops the
 * run with the locked message. Forked helper processes hold files and locks, and the recording
 * UI's lines are compared exactly.
 */
#include "update_install.h"

#include "case_insensitive_path.h"
#include "file_stamp.h"
#include "suite_lock.h"
#include "update_check.h"
#include "update_fixture.h"
#include "watched_moves.h"
#include "../support/unprivileged_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>

namespace vex::launcher {
namespace {

using Lines = std::vector<std::string>;
using Tree = std::map<std::string, std::string>;

// kOld and kNew are fixed UTC times more than two years apart, so any file put at kNew is newer
// than one put at kOld by far more than one stamp unit.
const std::int64_t kOld = test::UtcSeconds(2010, 5, 1, 12);
const std::int64_t kNew = test::UtcSeconds(2012, 10, 3, 17, 24, 18);
// The warning shown for an archive refused for what it holds. The double space before "Error"
// comes from the error title text, which itself starts with a space.
const std::string kUnpackWarning = "message exclamation |  Error | The zip archive cannot be extracted !";

// Each test starts from a fresh suite and a recording UI. The helpers build paths under the suite
// folder and its support folder.
class UpdateInstall : public ::testing::Test {
protected:
    test::Suite suite;
    test::RecordingUi ui;

    std::string Base(const std::string& rel) const { return suite.base + "/" + rel; }
    std::string Support(const std::string& name) const { return suite.support + "/" + name; }
    std::string StoredStamp() const
    {
        // The path is resolved without regard to case, since the install may write the ini under
        // tech or under Tech, as the expected trees show.
        return test::ReadBytes(platform::ResolveNoCase(Base("tech/vexSoft.ini")));
    }
    // These are the exact bytes expected in the ini, with CR LF line ends, so comparing whole
    // contents checks the layout as well as the number.
    static std::string IniWith(std::int64_t stamp) { return "[vexSoft]\r\nUpdate=" + std::to_string(stamp) + "\r\n"; }
    // Folders appear with a trailing slash and empty content, and files with their bytes, so a
    // stray file or folder anywhere in the suite fails a tree comparison.
    Tree SuiteTree() const { return test::FileTree(suite.base); }
};

// The messages of an install made by a process on which permission bits
// bind, one per line; nothing when no such process can be made here.
std::optional<std::string> UnprivilegedInstallMessages(LauncherState& state)
{
    // Runs in the unprivileged process with its own recording UI. Each message line is returned
    // followed by a newline, so the whole result can be compared as one string.
    return test::RunUnprivileged([&] {
        test::RecordingUi child;
        Update_Install(state, child);
        std::string out;
        for (const auto& line : child.Only("message"))
            out += line + "\n";
        return out;
    });
}

// Holds something in another process until the object goes: what `take`
// takes there, when it says it did.
class HeldElsewhere {
public:
    // The constructor waits for the child's answer, so holding() is settled before the caller
    // touches whatever the child took.
    explicit HeldElsewhere(const std::function<bool()>& take)
    {
        int ready[2];
        // Without a pipe, no child is forked; pid_ stays -1 and holding() returns false.
        if (::pipe(ready) != 0)
            return;
        // If fork fails, pid_ is -1 and the parent path runs: with the write end closed, read sees
        // end of file and holding_ stays false.
        pid_ = ::fork();
        if (pid_ == 0) {
            // The child takes its resource, reports '1' or '0', and then pauses for good, so an
            // open descriptor or lock lives until the destructor kills it.
            const char c = take() ? '1' : '0';
            (void)!::write(ready[1], &c, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char c = '0';
        // Only a single byte equal to '1' counts. A child that dies before writing closes its end,
        // so read returns 0 and the result is false.
        holding_ = ::read(ready[0], &c, 1) == 1 && c == '1';
        ::close(ready[0]);
    }
    ~HeldElsewhere()
    {
        // Only a positive pid is signalled, because kill with -1 would reach every process the
        // user may signal. SIGKILL cannot be caught, and waitpid reaps the child so it does not
        // linger.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool holding() const { return holding_; }

private:
    pid_t pid_ = -1;
    bool holding_ = false;
};

// A file held open in another process.
struct OpenElsewhere : HeldElsewhere {
    // Opening the file read-write in the child leaves an open descriptor, which the install is
    // expected to treat as a file in use.
    explicit OpenElsewhere(const std::string& path) : HeldElsewhere([path] { return ::open(path.c_str(), O_RDWR) >= 0; }) {}
};

// A full run from an archive. Unpacking and deleting come first. Then each file gets one round of
// determine, register and unlock steps, in name order, followed by a second round with only file
// captions and progress, and finally empty captions before progress 100.
TEST_F(UpdateInstall, ArchiveWithProgramAndHelpFile)
{
    ASSERT_TRUE(test::MakeZip(Support("update.zip"), {{"vexapp1.exe", "program v2"}, {"doc/guide.chm", "guide v2"}}));

    ASSERT_TRUE(Update_Check(suite.state, ui));
    // The check's own lines are dropped, so only the install's lines are compared.
    ui.lines.clear();
    Update_Install(suite.state, ui);

    EXPECT_EQ(ui.lines, (Lines{
                            "file update.zip",
                            "step Extracting zip archive",
                            "step Deleting zip archive",
                            "progress 5",
                            "file guide.chm ",
                            "step  Determine File " + Support("guide.chm"),
                            "step  Registering File Date",
                            "step  Unlock File Attributes",
                            "progress 10",
                            "file vexapp1.exe ",
                            "step  Determine File " + Support("vexapp1.exe"),
                            "step  Registering File Date",
                            "step  Unlock File Attributes",
                            "progress 15",
                            "file guide.chm ",
                            "progress 20",
                            "file vexapp1.exe ",
                            "progress 25",
                            "file ",
                            "step ",
                            "progress 100",
                        }));
    // The archive is gone. Its files stay in support and are also placed, the help file under Help
    // and the program in the suite folder. The stored stamp is the greater of the two unpacked
    // files' stamps.
    EXPECT_EQ(SuiteTree(), (Tree{
                               {"Help/", ""},
                               {"Help/guide.chm", "guide v2"},
                               {"support/", ""},
                               {"support/guide.chm", "guide v2"},
                               {"support/vexapp1.exe", "program v2"},
                               {"tech/", ""},
                               {"tech/vexSoft.ini", IniWith(std::max(FileStamp(Support("guide.chm")), FileStamp(Support("vexapp1.exe"))))},
                               {"vexapp1.exe", "program v2"},
                           }));
    // Copies keep the time to the nanosecond.
    EXPECT_EQ(test::MTime(Base("vexapp1.exe")).tv_nsec, test::MTime(Support("vexapp1.exe")).tv_nsec);
    EXPECT_FALSE(ui.busy);
    // No component for the system folder was involved, so the elevated installer is not needed.
    EXPECT_FALSE(suite.state.NeedsElevation);

    // The next start finds nothing new.
    EXPECT_FALSE(Update_Check(suite.state, ui));
}

// Extensions are matched without regard to case: txt, LOG, dat, html and names without an
// extension go to Tech, AVI to Multimedia, ttf to Fonts, pdf to Help, and dep to the system
// folder.
TEST_F(UpdateInstall, EveryNameGoesWhereItsTypeCallsFor)
{
    for (const char* name : {"Readme.txt", "report.LOG", "data.dat", "NOEXT", "page.html", "intro.AVI", "arial.ttf",
                             "manual.pdf", "msvb.dep"})
        test::PutFile(Support(name), name, kNew);
    test::PutFile(Support("VexCoreLib.DLL"), "lib v2", kNew);
    test::PutFile(Base("Library/vexcorelib.dll"), "lib v1", kOld);
    test::PutFile(Support("corelib.dll"), "new component", kNew);
    test::PutFile(Support("grid.OCX"), "new control", kNew + 100);

    Update_Install(suite.state, ui);

    const std::string sys = suite.system + "/";
    EXPECT_EQ(test::ReadBytes(Base("Tech/Readme.txt")), "Readme.txt");
    EXPECT_EQ(test::ReadBytes(Base("Tech/report.LOG")), "report.LOG");
    EXPECT_EQ(test::ReadBytes(Base("Tech/data.dat")), "data.dat");
    EXPECT_EQ(test::ReadBytes(Base("Tech/NOEXT")), "NOEXT");
    EXPECT_EQ(test::ReadBytes(Base("Tech/page.html")), "page.html");
    EXPECT_EQ(test::ReadBytes(Base("Multimedia/intro.AVI")), "intro.AVI");
    EXPECT_EQ(test::ReadBytes(Base("Fonts/arial.ttf")), "arial.ttf");
    EXPECT_EQ(test::ReadBytes(Base("Help/manual.pdf")), "manual.pdf");
    EXPECT_EQ(test::ReadBytes(sys + "msvb.dep"), "msvb.dep");
    // The suite's own library is replaced in place (its spelling stays); new
    // components are left to the elevated installer, yet count for the stamp.
    EXPECT_EQ(test::ReadBytes(Base("Library/vexcorelib.dll")), "lib v2");
    // The support spelling VexCoreLib.DLL does not create a second file next to the installed one.
    EXPECT_FALSE(std::filesystem::exists(Base("Library/VexCoreLib.DLL")));
    EXPECT_FALSE(std::filesystem::exists(sys + "corelib.dll"));
    EXPECT_FALSE(std::filesystem::exists(sys + "grid.OCX"));
    EXPECT_TRUE(suite.state.NeedsElevation);
    // grid.OCX was not copied, yet at kNew + 100 it holds the greatest stamp in support, so its
    // stamp is the one stored.
    EXPECT_EQ(StoredStamp(), IniWith(FileStamp(Support("grid.OCX"))));
    EXPECT_EQ(ui.Only("step  Removing").size(), 1u);
}

TEST_F(UpdateInstall, ComponentsForTheSystemDirectory)
{
    // Present and older: only the elevated installer may replace it.
    test::PutFile(Support("shared.dll"), "v2", kNew);
    test::PutFile(suite.system + "/shared.dll", "v1", kOld);
    // Present and not older: nothing to do.
    test::PutFile(Support("same.ocx"), "v2", kNew);
    test::PutFile(suite.system + "/same.ocx", "v2", kNew);
    Update_Install(suite.state, ui);
    EXPECT_TRUE(suite.state.NeedsElevation);
    // Replacing the older component is left to the elevated installer, so its v1 bytes are still
    // in the system folder.
    EXPECT_EQ(test::ReadBytes(suite.system + "/shared.dll"), "v1");
    EXPECT_TRUE(ui.Only("step  Unlock").empty()) << "system files keep their attributes";

    // The flag is reset and shared.dll removed. The second run shows that same.ocx alone leaves
    // NeedsElevation false, so the flag in the first run came from shared.dll.
    suite.state.NeedsElevation = false;
    std::filesystem::remove(Support("shared.dll"));
    Update_Install(suite.state, ui);
    EXPECT_FALSE(suite.state.NeedsElevation);
}

TEST_F(UpdateInstall, PlainComponentsForTheSystemDirectoryAreCopiedThereEvenOnAFreshMachine)
{
    // VEX_SYSTEM_DIR points the system folder at a path that does not exist yet. The copy landing
    // there with no message shows that the install creates the folder.
    const std::string fresh = suite.root / "home/.local/lib/vexsoft";
    ::setenv("VEX_SYSTEM_DIR", fresh.c_str(), 1);
    test::PutFile(Support("grid.oca"), "oca", kNew);
    Update_Install(suite.state, ui);
    EXPECT_EQ(test::ReadBytes(fresh + "/grid.oca"), "oca");
    EXPECT_TRUE(ui.Only("message").empty());
}

// Equal times keep the installed a.txt, a later installed b.txt stays, and an older installed
// c.txt is replaced. a.txt at kNew has the greatest support stamp, so its stamp is stored even
// though it was not copied.
TEST_F(UpdateInstall, InstalledCopiesThatAreNotOlderStayButTheirStampsCount)
{
    test::PutFile(Support("a.txt"), "support", kNew);
    test::PutFile(Base("Tech/a.txt"), "same time", kNew);
    test::PutFile(Support("b.txt"), "support", kOld);
    test::PutFile(Base("Tech/b.txt"), "later", kNew + 1);
    test::PutFile(Support("c.txt"), "newer", kOld + 1);
    test::PutFile(Base("Tech/c.txt"), "older", kOld);
    Update_Install(suite.state, ui);
    EXPECT_EQ(test::ReadBytes(Base("Tech/a.txt")), "same time");
    EXPECT_EQ(test::ReadBytes(Base("Tech/b.txt")), "later");
    EXPECT_EQ(test::ReadBytes(Base("Tech/c.txt")), "newer");
    EXPECT_EQ(StoredStamp(), IniWith(FileStamp(Support("a.txt"))));
}

TEST_F(UpdateInstall, DatabaseRotation)
{
    // The new database moves in even when it is older than the installed
    // one; both keep the spelling of the names they replace.
    test::PutFile(Support("logbook.mdb"), "db v3", kOld);
    test::PutFile(Base("database/LOGBOOK.MDB"), "db v2", kNew);
    test::PutFile(Base("Lastversion/LogBook.mdb"), "db v1", kOld);
    // The stamp is read before the install because the database leaves support, and the stored
    // value must equal it.
    const std::int64_t stamp = FileStamp(Support("logbook.mdb"));

    Update_Install(suite.state, ui);

    // The installed database moves into Lastversion over the older backup, and the new one moves
    // into Database; nothing is left in support.
    EXPECT_EQ(SuiteTree(), (Tree{
                               {"Lastversion/", ""},
                               {"Lastversion/LogBook.mdb", "db v2"},
                               {"database/", ""},
                               {"database/LOGBOOK.MDB", "db v3"},
                               {"support/", ""},
                               {"tech/", ""},
                               {"tech/vexSoft.ini", IniWith(stamp)},
                           }));
    // After the first round, the rotation shows an unlock step and then three unlock-and-copy
    // pairs. The exact list makes any change to that order fail here.
    EXPECT_EQ(ui.Only("step"), (Lines{
                                   "step  Determine File " + Support("logbook.mdb"),
                                   "step  Registering File Date",
                                   "step  Unlock File Attributes",
                                   "step  Unlock File Attributes",
                                   "step  Copying Database to LastVersion",
                                   "step  Unlock File Attributes",
                                   "step  Copying Database to LastVersion",
                                   "step  Unlock File Attributes",
                                   "step  Copying Database to LastVersion",
                                   "step ",
                               }));
}

// An empty database, whether it comes in an archive or alone, never takes
// the place of the user's logbook, nor, through a later rotation, the place
// of its backup.
TEST_F(UpdateInstall, AnEmptyDatabaseNeverReplacesTheLogbookOrItsBackup)
{
    // A megabyte of 'L' cannot match a replacement by chance. The comparison sits inside
    // EXPECT_TRUE so that a failure prints a short note instead of the whole content.
    const std::string logbook(1 << 20, 'L');
    const std::string emptyLeft = "message exclamation |  Error | This database is not installed, because it is empty : ";
    // Each case brings an empty database in its own way and names the messages expected and the
    // file that must be left in support.
    const struct {
        const char* what;
        std::function<void()> put;
        Lines messages;
        const char* leftInSupport;
    } cases[] = {
        {"in an archive",
         [&] { ASSERT_TRUE(test::MakeZip(Support("update.zip"), {{"notes.txt", "notes"}, {"db/LOGBOOK.MDB", ""}})); },
         {kUnpackWarning}, "update.zip"},
        {"in an archive, after a full one of the same name",
         [&] { ASSERT_TRUE(test::MakeZip(Support("update.zip"), {{"logbook.mdb", "db new"}, {"LOGBOOK.MDB", ""}})); },
         {kUnpackWarning}, "update.zip"},
        {"alone in support", [&] { test::PutFile(Support("LOGBOOK.MDB"), "", kNew); }, {emptyLeft + "LOGBOOK.MDB"},
         "LOGBOOK.MDB"},
    };
    for (const auto& c : cases) {
        // The label names the failing case, since all three run in one loop.
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(suite.base);
        std::filesystem::create_directories(suite.support);
        test::PutFile(Base("Database/logbook.mdb"), logbook, kOld);
        test::PutFile(Base("Lastversion/logbook.mdb"), "previous", kOld);
        // A stored stamp of 1 makes the case's new file count as new in the check below.
        test::PutFile(Base("tech/vexSoft.ini"), IniWith(1));
        // An ASSERT inside the lambda leaves only the lambda, so a failed MakeZip is reported and
        // the case still goes on.
        c.put();
        ui.lines.clear();

        ASSERT_TRUE(Update_Check(suite.state, ui));
        Update_Install(suite.state, ui);

        EXPECT_EQ(ui.Only("message"), c.messages);
        EXPECT_TRUE(test::ReadBytes(Base("Database/logbook.mdb")) == logbook) << "the logbook was replaced";
        EXPECT_EQ(test::ReadBytes(Base("Lastversion/logbook.mdb")), "previous");
        EXPECT_TRUE(std::filesystem::exists(Support(c.leftInSupport)));
        EXPECT_FALSE(std::filesystem::exists(Base("Tech/notes.txt"))) << "a refused archive installs nothing";
        // Reported once: the next start finds nothing new.
        EXPECT_FALSE(Update_Check(suite.state, ui));
    }
}

TEST_F(UpdateInstall, AnEmptyInstalledDatabaseIsReplacedWithoutTakingTheBackupsPlace)
{
    // Left so by an update made before empty databases were refused.
    test::PutFile(Base("Database/LOGBOOK.MDB"), "", kOld);
    test::PutFile(Base("Lastversion/logbook.mdb"), "the user's logbook", kOld);
    test::PutFile(Support("logbook.mdb"), "db new", kNew);
    ::chmod(Base("Database/LOGBOOK.MDB").c_str(), 0600);

    // The empty file is overwritten, not rotated. Lastversion keeps the user's logbook, and the
    // 0600 mode set above survives on the replacement.
    Update_Install(suite.state, ui);

    EXPECT_TRUE(ui.Only("message").empty());
    EXPECT_EQ(SuiteTree(), (Tree{
                               {"Database/", ""},
                               {"Database/LOGBOOK.MDB", "db new"},
                               {"Lastversion/", ""},
                               {"Lastversion/logbook.mdb", "the user's logbook"},
                               {"support/", ""},
                               {"tech/", ""},
                               {"tech/vexSoft.ini", IniWith(FileStamp(Base("Database/LOGBOOK.MDB")))},
                           }));
    EXPECT_EQ(test::Mode(Base("Database/LOGBOOK.MDB")), 0600u);
}

TEST_F(UpdateInstall, AnotherLauncherWorkingOnTheSuiteStopsTheInstallBeforeAnythingMoves)
{
    test::PutFile(Support("notes.txt"), "notes", kNew);
    test::PutFile(Base("tech/vexSoft.ini"), IniWith(1));
    // The snapshot is taken before the child locks the suite, so the comparison below shows that
    // the refused install moved nothing at all.
    const Tree before = SuiteTree();
    {
        // Reached by another spelling of the suite folder.
        HeldElsewhere other([&] {
            // Kept for the rest of the child's life.
            static const SuiteLock held(suite.root / "SUITE");
            // Only the Acquired state counts as holding the lock.
            return held.state() == SuiteLock::State::Acquired;
        });
        ASSERT_TRUE(other.holding());
        Update_Install(suite.state, ui);
        // The lock conflict is reported as error 70 with an empty file name and both locked texts.
        EXPECT_EQ(ui.Only("message"), (Lines{"message critical | vexFLIGHTBOOK | File :  \rError :  70 - Permission denied\r\r"
                                             "The update cannot be completed, because the application is locked by "
                                             "another user ! Make sure to close all VEX software applications and try "
                                             "again.\r\rClose all VEX software applications and try again."}));
        EXPECT_EQ(SuiteTree(), before);
        EXPECT_FALSE(ui.busy);
    }
    // A launcher that holds the lock for its whole run installs under it.
    const SuiteLock own(suite.base);
    ASSERT_EQ(own.state(), SuiteLock::State::Acquired);
    suite.state.HoldsSuiteLock = true;
    ui.lines.clear();
    Update_Install(suite.state, ui);
    EXPECT_TRUE(ui.Only("message").empty());
    EXPECT_EQ(test::ReadBytes(platform::ResolveNoCase(Base("Tech/notes.txt"))), "notes");
}

// LOGBOOK.MDB from the archive replaces the installed logbook.mdb under the installed spelling,
// and the installed copy is rotated into Lastversion.
TEST_F(UpdateInstall, DatabaseFromAnArchiveKeepsTheInstalledSpelling)
{
    ASSERT_TRUE(test::MakeZip(Support("update.zip"), {{"LOGBOOK.MDB", "db new"}}));
    test::PutFile(Base("Database/logbook.mdb"), "db installed", kOld);
    Update_Install(suite.state, ui);
    EXPECT_TRUE(ui.Only("message").empty());
    const Tree tree = SuiteTree();
    EXPECT_EQ(tree.count("Database/LOGBOOK.MDB"), 0u);
    EXPECT_EQ(tree.at("Database/logbook.mdb"), "db new");
    EXPECT_EQ(tree.at("Lastversion/logbook.mdb"), "db installed");
}

using test::NoUnixMode;
using test::UnixMode;

// The cases show these rules. A replaced file keeps its own mode. vexapp1.exe ends at 0755 however
// it arrives, even when only another file is installed. Archive modes lose their set-id bits and
// pass through the umask, so 0106755 and 0777 both give 0755. An entry without Unix bits takes
// 0644.
TEST_F(UpdateInstall, PlacedFilesKeepOrTakeTheirPermissions)
{
    // As a user's session usually makes new files.
    const mode_t oldMask = ::umask(022);
    // Writes the file with the given time, then sets an exact mode that the umask cannot narrow.
    const auto put = [](const std::string& path, const char* content, std::int64_t time, mode_t mode) {
        test::PutFile(path, content, time);
        ::chmod(path.c_str(), mode);
    };
    const struct {
        const char* what;
        std::function<void()> prepare;
        const char* placed;
        unsigned mode;
    } cases[] = {
        {"a plain file replaces the program",
         [&] {
             put(Base("vexapp1.exe"), "app v1", kOld, 0755);
             put(Support("vexapp1.exe"), "app v2", kNew, 0644);
         },
         "vexapp1.exe", 0755},
        {"an archive brings the program",
         [&] { ASSERT_TRUE(test::MakeZip(Support("u.zip"), {{"vexapp1.exe", "app", UnixMode(0100755)}})); },
         "vexapp1.exe", 0755},
        {"an archive without Unix bits brings the program",
         [&] { ASSERT_TRUE(test::MakeZip(Support("u.zip"), {{"VexApp1.EXE", "app", NoUnixMode()}})); },
         "VexApp1.EXE", 0755},
        {"the program was left unexecutable by an earlier update",
         [&] {
             put(Base("vexapp1.exe"), "app v1", kNew, 0644);
             put(Support("notes.txt"), "notes", kNew, 0644);
         },
         "vexapp1.exe", 0755},
        {"set-id bits are never taken",
         [&] { ASSERT_TRUE(test::MakeZip(Support("u.zip"), {{"tool.exe", "tool", UnixMode(0106755)}})); },
         "tool.exe", 0755},
        {"an entry open to all is limited as any new file",
         [&] { ASSERT_TRUE(test::MakeZip(Support("u.zip"), {{"tool.exe", "tool", UnixMode(0100777)}})); },
         "tool.exe", 0755},
        {"no Unix bits: the folder's default",
         [&] { ASSERT_TRUE(test::MakeZip(Support("u.zip"), {{"readme.txt", "r", NoUnixMode()}})); },
         "Tech/readme.txt", 0644},
        {"a replaced file keeps its own",
         [&] {
             put(Base("Tech/readme.txt"), "r1", kOld, 0600);
             ASSERT_TRUE(test::MakeZip(Support("u.zip"), {{"readme.txt", "r2", UnixMode(0100644)}}));
         },
         "Tech/readme.txt", 0600},
        {"a private database stays private",
         [&] {
             put(Base("Database/logbook.mdb"), "db installed", kOld, 0600);
             put(Support("logbook.mdb"), "db new", kNew, 0644);
         },
         "Database/logbook.mdb", 0600},
    };
    for (const auto& c : cases) {
        // Each case rebuilds the suite, so modes left by the previous case do not carry over.
        std::filesystem::remove_all(suite.base);
        std::filesystem::create_directories(suite.support);
        c.prepare();
        ui.lines.clear();
        Update_Install(suite.state, ui);
        EXPECT_TRUE(ui.Only("message").empty()) << c.what;
        EXPECT_EQ(test::Mode(Base(c.placed)), c.mode) << c.what;
    }
    ::umask(oldMask);
}

// Names equal without regard to case count as one file. Only the newest support copy is installed,
// and each older namesake stays in support with a warning.
TEST_F(UpdateInstall, NamesEqualWithoutCaseAreOneFileAndOnlyTheNewestIsInstalled)
{
    test::PutFile(Base("Database/logbook.mdb"), "the user's logbook", kOld);
    test::PutFile(Base("Lastversion/logbook.mdb"), "previous", kOld);
    test::PutFile(Support("LOGBOOK.MDB"), "db newer", kNew + 100);
    test::PutFile(Support("logbook.mdb"), "db older", kNew);
    test::PutFile(Support("README.TXT"), "readme older", kNew);
    test::PutFile(Support("readme.txt"), "readme newer", kNew + 50);
    ASSERT_TRUE(test::MakeZip(Support("A.ZIP"), {{"a.txt", "from A"}}));
    // Rewriting A.ZIP with its own bytes only moves its time back to kNew, so a.zip, made next, is
    // taken as the newer archive, as the expected results show.
    test::PutFile(Support("A.ZIP"), test::ReadBytes(Support("A.ZIP")), kNew);
    ASSERT_TRUE(test::MakeZip(Support("a.zip"), {{"a.txt", "from a"}}));

    Update_Install(suite.state, ui);

    const std::string left = "message exclamation |  Error | This file is not installed, because a newer file in "
                             "the support folder has the same name : ";
    // Warnings come in name order without regard to case. In byte order, README.TXT would come
    // before logbook.mdb.
    EXPECT_EQ(ui.Only("message"), (Lines{left + "A.ZIP", left + "logbook.mdb", left + "README.TXT"}));
    // The user's logbook is rotated once, into Lastversion, and the newest
    // database takes its place; the older ones stay in support.
    EXPECT_EQ(SuiteTree(), (Tree{
                               {"Database/", ""},
                               {"Database/logbook.mdb", "db newer"},
                               {"Lastversion/", ""},
                               {"Lastversion/logbook.mdb", "the user's logbook"},
                               {"Tech/", ""},
                               {"Tech/a.txt", "from a"},
                               {"Tech/readme.txt", "readme newer"},
                               {"Tech/vexSoft.ini", IniWith(FileStamp(Support("a.txt")))},
                               {"support/", ""},
                               {"support/A.ZIP", test::ReadBytes(Support("A.ZIP"))},
                               {"support/README.TXT", "readme older"},
                               {"support/a.txt", "from a"},
                               {"support/logbook.mdb", "db older"},
                               {"support/readme.txt", "readme newer"},
                           }));
}

// The first update leaves the older logbook.mdb in support, beside the newer one it installed.
TEST_F(UpdateInstall, ADatabaseLeftForANamesakeIsNotInstalledByALaterUpdate)
{
    test::PutFile(Base("Database/logbook.mdb"), "the user's logbook", kOld);
    test::PutFile(Support("LOGBOOK.MDB"), "db newer", kNew + 100);
    test::PutFile(Support("logbook.mdb"), "db older", kNew);
    Update_Install(suite.state, ui);
    ASSERT_EQ(test::ReadBytes(Base("Database/logbook.mdb")), "db newer");

    // The user works on; a later update brings only a note. The older
    // database still in support is the one already installed, as the
    // home platform sees it: it must not replace the user's logbook, and
    // the backup of the logbook as it was before the first update stays.
    test::PutFile(Base("Database/logbook.mdb"), "db newer and the user's flights", kNew + 200);
    test::PutFile(Support("notes.txt"), "notes", kNew + 300);
    // notes.txt at kNew + 300 makes the check positive again.
    ASSERT_TRUE(Update_Check(suite.state, ui));
    ui.lines.clear();
    Update_Install(suite.state, ui);

    EXPECT_TRUE(ui.Only("message").empty());
    EXPECT_EQ(test::ReadBytes(Base("Database/logbook.mdb")), "db newer and the user's flights");
    EXPECT_EQ(test::ReadBytes(Base("Lastversion/logbook.mdb")), "the user's logbook");
    EXPECT_EQ(test::ReadBytes(platform::ResolveNoCase(Base("Tech/notes.txt"))), "notes");
    // The stamp passes to notes.txt, beyond both databases left in support.
    EXPECT_EQ(StoredStamp(), IniWith(FileStamp(Support("notes.txt"))));
}

// A database rotation that cannot be completed leaves the installed
// database in its place and the new one in support, and reports why.
class DatabaseRotationFailure : public UpdateInstall {
protected:
    // A stamp of 1 in the ini lets the fixture check that a failed rotation writes no new stamp.
    void SetUp() override
    {
        test::PutFile(Support("logbook.mdb"), "db new", kNew);
        test::PutFile(Base("Database/logbook.mdb"), "db installed", kOld);
        test::PutFile(Base("Lastversion/logbook.mdb"), "db previous", kOld);
        test::PutFile(Base("tech/vexSoft.ini"), IniWith(1));
    }
    void ExpectInstalledDatabaseInPlace(const char* newDatabase = "db new") const
    {
        const Tree tree = SuiteTree();
        // "(none)" names a missing file in the failure output instead of letting at() throw.
        EXPECT_EQ(tree.count("Database/logbook.mdb") ? tree.at("Database/logbook.mdb") : "(none)", "db installed");
        // A null argument skips the support check, for the case where the new database has been
        // taken away.
        if (newDatabase) {
            EXPECT_EQ(tree.count("support/logbook.mdb") ? tree.at("support/logbook.mdb") : "(none)", newDatabase);
        }
        EXPECT_EQ(StoredStamp(), IniWith(1));
    }
    static std::string Locked()
    {
        // Error 70 names logbook.mdb and carries both locked texts, as it does for a file held in
        // use.
        return "message critical | vexFLIGHTBOOK | File :  logbook.mdb \rError :  70 - Permission denied\r\r"
               "The update cannot be completed, because the application is locked by another user ! "
               "Make sure to close all VEX software applications and try again.\r\r"
               "Close all VEX software applications and try again.";
    }
};

TEST_F(DatabaseRotationFailure, SupportFolderThatCannotBeWrittenStopsItBeforeTheFirstMove)
{
    // Every other folder is opened to all, including the suite folder itself, since Base("") ends
    // in a slash. That way only support's missing write right can stop the rotation.
    for (const char* folder : {"", "Database", "Lastversion", "tech"})
        ::chmod(Base(folder).c_str(), 0777);
    ::chmod(suite.support.c_str(), 0555);
    const Tree before = SuiteTree();
    const auto messages = UnprivilegedInstallMessages(suite.state);
    ::chmod(suite.support.c_str(), 0755);
    if (!messages)
        GTEST_SKIP() << "no process without root's powers can be made here";
    EXPECT_EQ(*messages, Locked() + "\n");
    EXPECT_EQ(SuiteTree(), before);
}

TEST_F(DatabaseRotationFailure, NewDatabaseGoneAtItsMove)
{
    // The new database is taken away a moment before it is moved in.
    const std::string aside = suite.root / "aside.mdb";
    test::WatchedMoves moves;
    // Only the move whose source is support's logbook.mdb is disturbed.
    moves.beforeMove = [&](const std::string& from, const std::string&) {
        if (from == Support("logbook.mdb"))
            std::filesystem::rename(from, aside);
    };
    Update_Install(suite.state, ui, moves);
    ExpectInstalledDatabaseInPlace(nullptr);
    // The loss shows as error 53 under the copy step's caption. The line above already checked
    // that the installed database is still in place.
    EXPECT_EQ(ui.Only("message"),
              (Lines{"message critical | vexFLIGHTBOOK | The following error occured during installation : \r\r"
                     "File :  logbook.mdb \r\rAction :   Copying Database to LastVersion\r\rError :  53\r\r"
                     "File not found"}));
}

TEST_F(DatabaseRotationFailure, MoveAcrossFileSystemsThatCannotRemoveItsSource)
{
    // Across file systems a move is a copy and a removal: here support is
    // on another one, the copy lands over the installed database and the
    // removal from support is refused.
    struct CopyThenRefuse : FileMoves {
        std::string support;
        platform::FileError Move(const std::string& from, const std::string& to) override
        {
            // Moves out of other folders use the normal move; only moves from support copy and
            // then fail.
            if (platform::ParentFolder(from) != support)
                return FileMoves::Move(from, to);
            if (platform::FileError e = Copy(from, to))
                return e;
            return platform::FileErrorNumber(platform::kErrPermissionDenied);
        }
    } moves;
    moves.support = suite.support;
    Update_Install(suite.state, ui, moves);
    // Both databases and the stamp of 1 are expected as they were before the run.
    ExpectInstalledDatabaseInPlace();
    EXPECT_EQ(ui.Only("message"), (Lines{Locked()}));
}

// With no installed database nothing is rotated, so only Database is created, not Lastversion.
TEST_F(UpdateInstall, FirstDatabaseCreatesItsFolders)
{
    test::PutFile(Support("logbook.mdb"), "db v1", kNew);
    Update_Install(suite.state, ui);
    EXPECT_EQ(SuiteTree(), (Tree{
                               {"Database/", ""},
                               {"Database/logbook.mdb", "db v1"},
                               {"support/", ""},
                               {"tech/", ""},
                               {"tech/vexSoft.ini", IniWith(FileStamp(Base("Database/logbook.mdb")))},
                           }));
}

TEST_F(UpdateInstall, FilesInUseStopTheInstallWithTheLockedMessage)
{
    const std::string locked = "The update cannot be completed, because the application is locked by another user ! "
                               "Make sure to close all VEX software applications and try again.";
    struct Case {
        const char* held;     // relative to the suite folder
        const char* name;     // the update file in support
    } const cases[] = {
        {"Database/logbook.mdb", "logbook.mdb"},    // the installed database
        {"Lastversion/logbook.mdb", "logbook.mdb"}, // the previous one, about to be deleted
        {"support/logbook.mdb", "logbook.mdb"},     // the new one, about to be moved
        {"vexapp1.exe", "vexapp1.exe"},             // the running program
    };
    // For every held file, the run changes nothing in the tree and reports error 70. The message
    // names the update file rather than the held one, and the captions are cleared.
    for (const auto& c : cases) {
        std::filesystem::remove_all(suite.base);
        test::PutFile(Support(c.name), "new", kNew);
        test::PutFile(Base("Database/logbook.mdb"), "installed", kOld);
        test::PutFile(Base("Lastversion/logbook.mdb"), "previous", kOld);
        test::PutFile(Base("vexapp1.exe"), "installed", kOld);
        test::PutFile(Base("tech/vexSoft.ini"), IniWith(1));
        ui.lines.clear();
        const Tree before = SuiteTree();
        {
            // The holder's scope ends right after the install, so the child is killed before the
            // tree is read and before the next case removes the suite.
            OpenElsewhere holder(Base(c.held));
            ASSERT_TRUE(holder.holding());
            Update_Install(suite.state, ui);
        }
        EXPECT_EQ(SuiteTree(), before) << c.held;
        // Only the last three lines are compared, because the steps before the failure differ from
        // case to case.
        const Lines tail(ui.lines.end() - 3, ui.lines.end());
        EXPECT_EQ(tail, (Lines{"message critical | vexFLIGHTBOOK | File :  " + std::string(c.name) +
                                   " \rError :  70 - Permission denied\r\r" + locked +
                                   "\r\rClose all VEX software applications and try again.",
                               "file ", "step "}))
            << c.held;
        EXPECT_FALSE(ui.busy);
    }
}

// A plain file named Help stands where the help file's folder must be, so the install fails with
// error 75 on the unlock step of manual.pdf.
TEST_F(UpdateInstall, OtherErrorsReportFileStepNumberAndDescription)
{
    test::PutFile(Support("manual.pdf"), "help", kNew);
    test::PutFile(Base("Help"), "a file where the Help folder belongs");
    test::PutFile(Base("tech/vexSoft.ini"), IniWith(7));
    Update_Install(suite.state, ui);
    EXPECT_EQ(ui.Only("message"),
              (Lines{"message critical | vexFLIGHTBOOK | The following error occured during installation : \r\r"
                     "File :  manual.pdf \r\rAction :   Unlock File Attributes\r\rError :  75\r\rPath/File access error"}));
    EXPECT_EQ(StoredStamp(), IniWith(7)) << "the stamp is not written after an error";
}

TEST_F(UpdateInstall, ACopyThatCannotLandEndsTheInstallAtThatFile)
{
    // A folder where the copy must go: the error belongs to this file, with
    // its own step, and no later file is handled.
    test::PutFile(Support("a.txt"), "a", kNew);
    test::PutFile(Support("b.txt"), "b", kNew);
    test::PutFile(Support("c.exe"), "c", kNew);
    std::filesystem::create_directories(Base("Tech/b.txt"));
    test::PutFile(Base("tech/vexSoft.ini"), IniWith(7));
    Update_Install(suite.state, ui);
    // a.txt is already in Tech when b.txt fails, so each file is copied within its own first round
    // of steps. The failed action reported is the last step shown.
    EXPECT_EQ(ui.lines, (Lines{
                            "file a.txt ",
                            "step  Determine File " + Support("a.txt"),
                            "step  Registering File Date",
                            "step  Unlock File Attributes",
                            "progress 5",
                            "file b.txt ",
                            "step  Determine File " + Support("b.txt"),
                            "step  Registering File Date",
                            "step  Unlock File Attributes",
                            "message critical | vexFLIGHTBOOK | The following error occured during installation : "
                            "\r\rFile :  b.txt \r\rAction :   Unlock File Attributes\r\rError :  75\r\r"
                            "Path/File access error",
                            "file ",
                            "step ",
                        }));
    EXPECT_EQ(test::ReadBytes(Base("Tech/a.txt")), "a") << "placed before the error, so it stays";
    EXPECT_FALSE(std::filesystem::exists(Base("c.exe")));
    EXPECT_EQ(StoredStamp(), IniWith(7));
}

// broken.zip is not an archive, and evil.zip holds an entry whose path climbs out of the folder.
// Both are refused whole, stay in support with one warning each, and notes.txt is still placed.
TEST_F(UpdateInstall, AnArchiveThatCannotBeUnpackedStaysAndTheRestIsInstalled)
{
    test::PutFile(Support("broken.zip"), "not an archive", kNew);
    ASSERT_TRUE(test::MakeZip(Support("evil.zip"), {{"ok.txt", "ok"}, {"../../escape.txt", "evil"}}));
    test::PutFile(Support("notes.txt"), "notes", kOld);

    Update_Install(suite.state, ui);

    EXPECT_EQ(ui.Only("message"), (Lines{kUnpackWarning, kUnpackWarning}));
    EXPECT_TRUE(std::filesystem::exists(Support("broken.zip")));
    EXPECT_TRUE(std::filesystem::exists(Support("evil.zip")));
    EXPECT_FALSE(std::filesystem::exists(Support("ok.txt")));
    EXPECT_EQ(test::ReadBytes(Base("Tech/notes.txt")), "notes");
    // The stamp moves past the refused archives too.
    EXPECT_EQ(StoredStamp(), IniWith(FileStamp(Support("evil.zip"))));
    // Refused archives do not end the run the way an error does: progress still reaches 100.
    EXPECT_EQ(ui.lines.back(), "progress 100");
}

TEST_F(UpdateInstall, AnArchiveRefusedForWhatItHoldsIsReportedOnceAndTriedAgainWhenItChanges)
{
    // Alone in the folder, on a first start: the stamp still moves past it.
    const std::string refused = Support("broken.zip");
    test::PutFile(refused, "not an archive", kNew);
    ASSERT_TRUE(Update_Check(suite.state, ui));
    ui.lines.clear();
    Update_Install(suite.state, ui);
    EXPECT_EQ(ui.Only("message"), Lines{kUnpackWarning});
    // The refused archive's stamp is stored, so its warning is not repeated on the next start.
    EXPECT_EQ(StoredStamp(), IniWith(FileStamp(refused)));

    // The next start finds nothing to do, so nothing is copied again.
    const Tree installed = SuiteTree();
    EXPECT_FALSE(Update_Check(suite.state, ui));

    // A later update installs its own files and leaves the refused archive
    // alone, without a second warning.
    test::PutFile(Support("notes.txt"), "notes");
    ASSERT_TRUE(Update_Check(suite.state, ui));
    ui.lines.clear();
    Update_Install(suite.state, ui);
    // No second warning appears, even though broken.zip is still in support.
    EXPECT_TRUE(ui.Only("message").empty());
    EXPECT_EQ(test::ReadBytes(platform::ResolveNoCase(Base("Tech/notes.txt"))), "notes");
    EXPECT_EQ(StoredStamp(), IniWith(FileStamp(Support("notes.txt"))));

    // Once the archive changes it is tried again.
    ASSERT_TRUE(test::MakeZip(refused, {{"guide.chm", "guide"}}));
    // A time one minute ahead of now puts the rewritten archive's stamp past the one stored.
    test::PutFile(refused, test::ReadBytes(refused), std::time(nullptr) + 60);
    ASSERT_TRUE(Update_Check(suite.state, ui));
    ui.lines.clear();
    Update_Install(suite.state, ui);
    EXPECT_TRUE(ui.Only("message").empty());
    EXPECT_EQ(test::ReadBytes(Base("Help/guide.chm")), "guide");
    // Unpacked at last, the archive is deleted from support.
    EXPECT_FALSE(std::filesystem::exists(refused));
}

// An archive the machine could not unpack (a folder in the way, no right to
// write) ends the install through its error exit, stays, and keeps the
// stamp where it was, so that the next start tries it again.
TEST_F(UpdateInstall, AnArchiveTheMachineFailsEndsTheInstallAndIsTriedAgain)
{
    // prepare rebuilds the suite with an archive, a note and a stored stamp of 1 before each half.
    const auto prepare = [&] {
        std::filesystem::remove_all(suite.base);
        ASSERT_TRUE(test::MakeZip(Support("update.zip"), {{"help.chm", "help"}}));
        test::PutFile(Support("notes.txt"), "notes", kNew);
        test::PutFile(Base("tech/vexSoft.ini"), IniWith(1));
        ui.lines.clear();
    };
    const auto expectNothingInstalled = [&](const std::string& why) {
        EXPECT_TRUE(std::filesystem::exists(Support("update.zip"))) << why;
        EXPECT_FALSE(std::filesystem::exists(Base("Tech/notes.txt"))) << why;
        EXPECT_EQ(StoredStamp(), IniWith(1)) << why;
    };

    prepare();
    // A folder named Help.chm in support stands where help.chm must be unpacked, since names are
    // matched without case. Error 75 on the extracting step follows.
    std::filesystem::create_directories(Support("Help.chm"));
    Update_Install(suite.state, ui);
    EXPECT_EQ(ui.Only("message"), (Lines{"message critical | vexFLIGHTBOOK | The following error occured during "
                                         "installation : \r\rFile :  update.zip\r\rAction :  Extracting zip archive"
                                         "\r\rError :  75\r\rPath/File access error"}));
    expectNothingInstalled("folder in the way");
    // Mended, the next start unpacks it.
    std::filesystem::remove(Support("Help.chm"));
    ASSERT_TRUE(Update_Check(suite.state, ui));
    ui.lines.clear();
    Update_Install(suite.state, ui);
    EXPECT_TRUE(ui.Only("message").empty());
    EXPECT_EQ(test::ReadBytes(Base("Help/help.chm")), "help");

    prepare();
    ::chmod(suite.support.c_str(), 0555);
    const auto messages = UnprivilegedInstallMessages(suite.state);
    ::chmod(suite.support.c_str(), 0755);
    if (!messages)
        GTEST_SKIP() << "no process without root's powers can be made here";
    EXPECT_EQ(*messages, "message critical | vexFLIGHTBOOK | File :  update.zip\rError :  70 - Permission denied\r\r"
                         "The update cannot be completed, because the application is locked by another user ! "
                         "Make sure to close all VEX software applications and try again.\r\r"
                         "Close all VEX software applications and try again.\n");
    expectNothingInstalled("no right to write");
}

// A lower-case path still reaches Tech/ReadOnly.ini, and 0444 becomes 0644. A missing file or an
// empty path returns without failing the test.
TEST(ClearAttributes, MakesTheFileWritableByItsOwnerAndIgnoresErrors)
{
    test::TempFolder dir;
    test::PutFile(dir / "Tech/ReadOnly.ini", "x");
    ::chmod((dir / "Tech/ReadOnly.ini").c_str(), 0444);
    ClearAttributes(dir / "tech/readonly.ini");
    EXPECT_EQ(test::Mode(dir / "Tech/ReadOnly.ini"), 0644u);
    ClearAttributes(dir / "missing.ini");
    ClearAttributes("");
}

// Worked example: from 90 the calls give 95, then 5 instead of 100, then 10, and the final true
// call jumps to 100.
TEST(ProgressMove, ClimbsInFivesAndStartsAgainNearTheBottom)
{
    test::RecordingUi ui;
    ui.SetProgressValue(90);
    Progress_Move(false, ui);
    Progress_Move(false, ui);
    Progress_Move(false, ui);
    Progress_Move(true, ui);
    EXPECT_EQ(ui.Only("progress"), (Lines{"progress 90", "progress 95", "progress 5", "progress 10", "progress 100"}));
}

} // namespace
} // namespace vex::launcher
