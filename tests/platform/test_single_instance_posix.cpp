/*
 * Tests SingleInstance on POSIX, which holds a per-program lock in a lock file under
 * XDG_RUNTIME_DIR when that folder is usable, and otherwise under a program folder in the user's
 * cache home or, failing that, the configuration home. Each test points these variables at a
 * temporary folder through ScopedEnv, so no real home folder is touched. Cases that need a file or
 * folder of another user depend on chown to 65534, which only root can do; without root they are
 * left out. Each case reads state(), path() and reason() after construction.
 */
#include "single_instance.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "../support/scoped_env.h"
#include "../support/temp_folder.h"

namespace {

using vex::platform::SingleInstance;
using State = vex::platform::SingleInstance::State;
using vex::test::ScopedEnv;

TEST(SingleInstance, OneHolderPerProgramUntilItEnds)
{
    vex::test::TempFolder dir;
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().string());

    std::optional<SingleInstance> first(std::in_place, "vexTEST");
    EXPECT_EQ(first->state(), State::Acquired);
    EXPECT_EQ(first->path(), dir / "vexTEST.lock");
    {
        // A second object in the same process is refused, so the lock belongs to the holding
        // object and not to the process.
        SingleInstance second("vexTEST");
        EXPECT_EQ(second.state(), State::HeldByOther);
        SingleInstance otherProgram("vexOTHER");
        EXPECT_EQ(otherProgram.state(), State::Acquired);
    }
    // Resetting the first holder releases the lock, so the next object with the same name takes
    // it.
    first.reset();
    // The lock file stays; only the lock goes with its holder.
    EXPECT_TRUE(std::filesystem::exists(dir / "vexTEST.lock"));
    SingleInstance next("vexTEST");
    EXPECT_EQ(next.state(), State::Acquired);
}

TEST(SingleInstance, PlantedLinkIsNotFollowed)
{
    vex::test::TempFolder dir;
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().string());
    const std::string target = dir / "victim";
    vex::test::WriteBytes(target, "keep");
    // The lock file's name is a link to another file; the instance must be Unavailable and the
    // target's bytes must stay "keep".
    ASSERT_EQ(symlink(target.c_str(), (dir / "vexTEST.lock").c_str()), 0);

    SingleInstance instance("vexTEST");
    EXPECT_EQ(instance.state(), State::Unavailable);
    EXPECT_EQ(vex::test::ReadBytes(target), "keep");
}

// Returns the permission bits of the file a path leads to, or 0 when stat fails, so a missing path
// fails a mode comparison instead of stopping the test.
unsigned Mode(const std::string& path)
{
    struct stat info{};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0u;
}

// Another user's: only root can give a file away.
bool GiveAway(const std::string& path) { return chown(path.c_str(), 65534, 65534) == 0; }

TEST(SingleInstance, WithoutTheUsersOwnRuntimeFolderTheLockGoesToAFolderOfTheUsersCache)
{
    vex::test::TempFolder dir;
    const std::string openToAll = dir / "open";
    std::filesystem::create_directories(openToAll);
    chmod(openToAll.c_str(), 0777);
    const std::string othersOwn = dir / "others";
    std::filesystem::create_directories(othersOwn);
    chmod(othersOwn.c_str(), 0700);
    const bool given = GiveAway(othersOwn);
    // A lock file in the shared temporary folder, taken over by another
    // user, must not matter any more.
    ScopedEnv tmp("TMPDIR", dir.path().string());
    // The planted lock file in TMPDIR, named with this user's id and given to another user, is
    // never used: every case expects the lock under the cache home.
    vex::test::WriteBytes(dir / ("vexTEST-" + std::to_string(getuid()) + ".lock"), "");
    GiveAway(dir / ("vexTEST-" + std::to_string(getuid()) + ".lock"));
    ScopedEnv cache("XDG_CACHE_HOME", dir / "cache");

    // The runtime values that must be passed over are unset, relative, missing, open to all, and
    // another user's; without root the last one becomes unset again.
    const char* cases[] = {nullptr, "relative/ignored", "/nonexistent/vex-runtime", openToAll.c_str(),
                           given ? othersOwn.c_str() : nullptr};
    for (const char* runtimeValue : cases) {
        const std::string what = runtimeValue ? runtimeValue : "(unset)";
        ScopedEnv runtime("XDG_RUNTIME_DIR", runtimeValue);
        SingleInstance instance("vexTEST");
        EXPECT_EQ(instance.state(), State::Acquired) << what;
        EXPECT_EQ(instance.path(), dir / "cache/vexTEST/vexTEST.lock") << what;
        // Whatever the runtime value, the cache folder is 0700 and the lock file is 0600; the
        // second instance shows the lock is really held.
        EXPECT_EQ(Mode(dir / "cache/vexTEST"), 0700u) << what;
        EXPECT_EQ(Mode(instance.path()), 0600u) << what;
        SingleInstance second("vexTEST");
        EXPECT_EQ(second.state(), State::HeldByOther) << what;
    }
}

TEST(SingleInstance, TheProgramsFolderIsTheUsersAloneOrTheConfigHomeIsTried)
{
    vex::test::TempFolder dir;
    ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    ScopedEnv cache("XDG_CACHE_HOME", dir / "cache");
    ScopedEnv config("XDG_CONFIG_HOME", dir / "config");

    // Open to all: closed to others and used.
    std::filesystem::create_directories(dir / "cache/vexTEST");
    // A program folder open to all is closed to others (0700) and then used.
    chmod((dir / "cache/vexTEST").c_str(), 0777);
    {
        SingleInstance instance("vexTEST");
        EXPECT_EQ(instance.state(), State::Acquired);
        EXPECT_EQ(instance.path(), dir / "cache/vexTEST/vexTEST.lock");
        EXPECT_EQ(Mode(dir / "cache/vexTEST"), 0700u);
    }
    // Another user's, or no folder at all: the configuration home.
    std::filesystem::remove_all(dir / "cache");
    // A regular file where the cache home belongs sends the lock to the configuration home.
    vex::test::WriteBytes(dir / "cache", "a file where the cache home belongs");
    {
        SingleInstance instance("vexTEST");
        EXPECT_EQ(instance.state(), State::Acquired);
        EXPECT_EQ(instance.path(), dir / "config/vexTEST/vexTEST.lock");
    }
    std::filesystem::remove(dir / "cache");
    std::filesystem::create_directories(dir / "cache/vexTEST");
    // A program folder in the cache home owned by another user also sends the lock to the
    // configuration home; this runs only as root.
    if (GiveAway(dir / "cache/vexTEST")) {
        SingleInstance instance("vexTEST");
        EXPECT_EQ(instance.state(), State::Acquired);
        EXPECT_EQ(instance.path(), dir / "config/vexTEST/vexTEST.lock");
    }
}

TEST(SingleInstance, ALockThatCannotBeTakenIsUnavailableAndSaysWhy)
{
    vex::test::TempFolder dir;
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().string());
        // A folder at the lock file's path makes the instance Unavailable; path() still names it,
        // and reason() gives the system's error text.
        std::filesystem::create_directories(dir / "vexTEST.lock");
        SingleInstance instance("vexTEST");
        EXPECT_EQ(instance.state(), State::Unavailable);
        EXPECT_EQ(instance.path(), dir / "vexTEST.lock");
        EXPECT_EQ(instance.reason(), "Is a directory");
    }
    {
        // No folder that only this user may write.
        ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
        vex::test::WriteBytes(dir / "file", "");
        ScopedEnv cache("XDG_CACHE_HOME", dir / "file");
        ScopedEnv config("XDG_CONFIG_HOME", dir / "file");
        SingleInstance instance("vexTEST");
        EXPECT_EQ(instance.state(), State::Unavailable);
        // With both homes pointing at a regular file, path() names the program folder that could
        // not be made, and reason() is "Not a directory".
        EXPECT_EQ(instance.path(), dir / "file/vexTEST");
        EXPECT_EQ(instance.reason(), "Not a directory");
    }
}

} // namespace
