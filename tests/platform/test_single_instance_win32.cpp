/*
 * Tests SingleInstance on Windows, where the lock is a named object in the session's Local
 * namespace whose name carries the program name and the user's security id. A second object with
 * the same name is refused until the first is gone, while another program name is held
 * independently.
 */
#include "single_instance.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using vex::platform::SingleInstance;
using State = vex::platform::SingleInstance::State;

TEST(SingleInstance, OneHolderPerProgramAndUserUntilItEnds)
{
    std::optional<SingleInstance> first(std::in_place, "vexTEST");
    EXPECT_EQ(first->state(), State::Acquired);
    // The session's own namespace, and the user's security id in the name.
    EXPECT_EQ(first->path().rfind("Local\\vexTEST.S-1-", 0), 0u) << first->path();
    {
        SingleInstance second("vexTEST");
        EXPECT_EQ(second.state(), State::HeldByOther);
        SingleInstance otherProgram("vexOTHER");
        EXPECT_EQ(otherProgram.state(), State::Acquired);
    }
    first.reset();
    SingleInstance next("vexTEST");
    EXPECT_EQ(next.state(), State::Acquired);
}

} // namespace
