#include "single_instance.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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
        SingleInstance second("vexTEST");
        EXPECT_EQ(second.state(), State::HeldByOther);
        SingleInstance otherProgram("vexOTHER");
        EXPECT_EQ(otherProgram.state(), State::Acquired);
    }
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
    ASSERT_EQ(symlink(target.c_str(), (dir / "vexTEST.lock").c_str()), 0);

    SingleInstance instance("vexTEST");
    EXPECT_EQ(instance.state(), State::Unavailable);
    EXPECT_EQ(vex::test::ReadBytes(target), "keep");
}

TEST(SingleInstance, WithoutUsableRuntimeFolderTheLockNamesTheUser)
{
    // A relative runtime folder, and one that is named but missing, both
    // leave the lock to the temporary folder, so two copies still exclude
    // each other.
    for (const char* runtimeValue : {"relative/ignored", "/nonexistent/vex-runtime"}) {
        vex::test::TempFolder dir;
        ScopedEnv runtime("XDG_RUNTIME_DIR", runtimeValue);
        ScopedEnv tmp("TMPDIR", dir.path().string());
        SingleInstance instance("vexTEST");
        EXPECT_EQ(instance.state(), State::Acquired) << runtimeValue;
        EXPECT_EQ(instance.path(), dir / ("vexTEST-" + std::to_string(getuid()) + ".lock")) << runtimeValue;
        struct stat info{};
        ASSERT_EQ(stat(instance.path().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        SingleInstance second("vexTEST");
        EXPECT_EQ(second.state(), State::HeldByOther) << runtimeValue;
    }
}

} // namespace
