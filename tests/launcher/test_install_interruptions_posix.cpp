// The install killed at random moments and started again: every file ends
// at its destination with the right content, no database is lost, and no
// partial file is ever visible.
#include "case_insensitive_path.h"
#include "file_stamp.h"
#include "folder_listing.h"
#include "update_check.h"
#include "update_fixture.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include <gtest/gtest.h>

extern char** environ;

namespace vex::launcher {
namespace {

using Tree = std::map<std::string, std::string>;
using Clock = std::chrono::steady_clock;

const std::int64_t kOld = test::UtcSeconds(2010, 5, 1, 12);
const std::int64_t kNew = test::UtcSeconds(2012, 10, 3, 17, 24, 18);

std::string Bytes(std::size_t n, unsigned seed)
{
    std::string s(n, '\0');
    std::mt19937 gen(seed);
    for (auto& c : s)
        c = static_cast<char>('a' + gen() % 16);
    return s;
}

class InstallInterruptions : public ::testing::Test {
protected:
    test::Suite suite;
    const std::string big = Bytes(3 << 20, 1);
    const std::string guide = Bytes(1 << 20, 2);
    const std::string logo = Bytes(300 << 10, 3);

    std::string Base(const std::string& rel) const { return suite.base + "/" + rel; }

    // Installed suite, loose update files and one archive.
    void Prepare()
    {
        std::filesystem::remove_all(suite.base);
        std::filesystem::create_directories(suite.support);
        for (const auto& [path, content] : Installed())
            test::PutFile(Base(path), content, kOld);
        test::PutFile(Base("Lastversion/logbook.mdb"), "db previous", kOld);
        test::PutFile(Base("tech/vexSoft.ini"), "[vexSoft]\r\nUpdate=1\r\n");
        for (const auto& [name, content] : Loose())
            test::PutFile(Base("support/" + name), content, kNew);
        std::vector<test::ZipItem> items = {
            {"data/big.dat", big, [](zip_t* za, zip_uint64_t i) { zip_set_file_compression(za, i, ZIP_CM_STORE, 0); }},
            {"docs/guide.chm", guide},
            {"logo.png", logo},
        };
        for (int i = 0; i < 12; ++i)
            items.push_back({"note" + std::to_string(i) + ".txt", "note " + std::to_string(i)});
        ASSERT_TRUE(test::MakeZip(Base("support/update.zip"), items));
    }

    static Tree Installed()
    {
        return {{"vexapp1.exe", "app v1"},
                {"Database/logbook.mdb", "db installed"},
                {"Library/vexcorelib.dll", "lib v1"},
                {"Tech/readme.txt", "readme v1"}};
    }
    static Tree Loose()
    {
        return {{"vexapp1.exe", "app v2"},
                {"logbook.mdb", "db new"},
                {"vexcorelib.dll", "lib v2"},
                {"readme.txt", "readme v2"}};
    }
    // Every visible file of the finished suite but the ini.
    Tree Finished() const
    {
        Tree t = {{"vexapp1.exe", "app v2"},
                  {"Database/logbook.mdb", "db new"},
                  {"Lastversion/logbook.mdb", "db installed"},
                  {"Library/vexcorelib.dll", "lib v2"},
                  {"Tech/readme.txt", "readme v2"},
                  {"Tech/big.dat", big},
                  {"Help/guide.chm", guide},
                  {"Multimedia/logo.png", logo},
                  {"support/vexapp1.exe", "app v2"},
                  {"support/vexcorelib.dll", "lib v2"},
                  {"support/readme.txt", "readme v2"},
                  {"support/big.dat", big},
                  {"support/guide.chm", guide},
                  {"support/logo.png", logo}};
        for (int i = 0; i < 12; ++i) {
            const std::string name = "note" + std::to_string(i) + ".txt";
            t["Tech/" + name] = t["support/" + name] = "note " + std::to_string(i);
        }
        return t;
    }

    // The visible files (hidden names and folders left out), ini excluded.
    Tree Visible() const
    {
        Tree out;
        for (const auto& [path, content] : test::FileTree(suite.base)) {
            if (path.back() == '/' || path == "tech/vexSoft.ini" || path.find("/.") != std::string::npos ||
                path[0] == '.')
                continue;
            out[path] = content;
        }
        return out;
    }

    // The runner on the suite; with `killAt`, it kills itself just before
    // its killAt-th move or copy.
    pid_t Start(int killAt = 0) const
    {
        const std::string runner = VEX_BIN_DIR "/vex_install_runner";
        std::string step = std::to_string(killAt);
        char* const argv[] = {const_cast<char*>(runner.c_str()), const_cast<char*>(suite.base.c_str()),
                              killAt > 0 ? step.data() : nullptr, nullptr};
        pid_t pid = -1;
        EXPECT_EQ(::posix_spawn(&pid, runner.c_str(), nullptr, nullptr, argv, environ), 0);
        return pid;
    }
    static int Wait(pid_t pid)
    {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }

    // What may be seen after any kill: each file old or new, never part of
    // one; each database whole somewhere.
    void ExpectNothingLostOrPartial() const
    {
        const Tree now = Visible();
        const Tree done = Finished();
        const Tree installed = Installed();
        for (const auto& [path, content] : now) {
            std::set<std::string> allowed;
            if (auto it = done.find(path); it != done.end())
                allowed.insert(it->second);
            if (auto it = installed.find(path); it != installed.end())
                allowed.insert(it->second);
            if (path == "Lastversion/logbook.mdb")
                allowed.insert("db previous");
            if (path == "support/logbook.mdb")
                allowed.insert("db new");
            if (path == "support/update.zip")
                continue;
            EXPECT_TRUE(allowed.count(content)) << path << " holds something it never should";
        }
        const auto holds = [&](const char* path, const char* content) {
            const auto it = now.find(path);
            return it != now.end() && it->second == content;
        };
        EXPECT_TRUE(holds("Database/logbook.mdb", "db installed") || holds("Lastversion/logbook.mdb", "db installed"))
            << "the installed database is lost";
        EXPECT_TRUE(holds("Database/logbook.mdb", "db installed") || holds("Database/logbook.mdb", "db new"))
            << "the installed database's place is empty";
        EXPECT_TRUE(holds("support/logbook.mdb", "db new") || holds("Database/logbook.mdb", "db new"))
            << "the new database is lost";
        const std::string ini = test::ReadBytes(Base("tech/vexSoft.ini"));
        EXPECT_EQ(ini.rfind("[vexSoft]\r\nUpdate=", 0), 0u) << ini;
    }
};

TEST_F(InstallInterruptions, KilledJustBeforeEachMoveAndStartedAgainTheUpdateCompletes)
{
    // Every move out of the unpack's staging folder and every step of the
    // database rotation in turn; the run past the last one completes.
    int moves = 0;
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE("killed before move " + std::to_string(killAt));
        Prepare();
        const int status = Wait(Start(killAt));
        if (!WIFSIGNALED(status)) {
            EXPECT_EQ(status, 0);
            break;
        }
        ++moves;
        ExpectNothingLostOrPartial();
        ASSERT_EQ(Wait(Start()), 0);
        EXPECT_EQ(Visible(), Finished());
        for (const auto& [path, content] : test::FileTree(suite.base))
            EXPECT_EQ(path.find("/."), std::string::npos) << path;
    }
    // The archive's fifteen files, the copy of the installed database and
    // the move of the new one.
    EXPECT_EQ(moves, 17);
}

TEST_F(InstallInterruptions, KilledAtRandomMomentsAndStartedAgainTheUpdateCompletes)
{
    // A run that is not interrupted sets the pace for the kills.
    Prepare();
    const auto started = Clock::now();
    ASSERT_EQ(Wait(Start()), 0);
    const auto full = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    ASSERT_EQ(Visible(), Finished());

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 gen(seed);
    std::uniform_int_distribution<long> moment(0, full.count());
    std::uniform_int_distribution<int> kills(1, 3);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Prepare();
        for (int k = kills(gen); k > 0; --k) {
            const pid_t pid = Start();
            std::this_thread::sleep_for(std::chrono::microseconds(moment(gen)));
            ::kill(pid, SIGKILL);
            Wait(pid);
            ExpectNothingLostOrPartial();
        }
        ASSERT_EQ(Wait(Start()), 0);

        // Every file in place, nothing hidden left behind, the stamp of the
        // newest support file recorded, and nothing new at the next start.
        EXPECT_EQ(Visible(), Finished());
        for (const auto& [path, content] : test::FileTree(suite.base))
            EXPECT_EQ(path.find("/."), std::string::npos) << path;
        std::int64_t newest = 0;
        for (const auto& name : ListFolder(suite.support, "*.*"))
            newest = std::max(newest, FileStamp(suite.support + "/" + name));
        EXPECT_EQ(test::ReadBytes(Base("tech/vexSoft.ini")), "[vexSoft]\r\nUpdate=" + std::to_string(newest) + "\r\n");
        test::RecordingUi ui;
        EXPECT_FALSE(Update_Check(suite.state, ui));
    }
}

} // namespace
} // namespace vex::launcher
