/*
 * Checks that SetBaseFolder picks the VEX Flightbook folder inside XDG_DATA_HOME when the
 * arguments are missing, empty or only spaces.
 */
#include "base_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "../support/scoped_env.h"

namespace {

using namespace vex::launcher;

// No folder given: the application data of the XDG conventions.
TEST(SetBaseFolder, WithoutTextTheApplicationDataFolder)
{
    vex::test::TempFolder data;
    // Pointing XDG_DATA_HOME at a temporary folder makes the expected path independent of the
    // user's real data folder.
    vex::test::ScopedEnv dataHome("XDG_DATA_HOME", data.path().string());
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {""}, {"   "}, {"", ""}}) {
        LauncherState state;
        state.Arguments = arguments;
        SetBaseFolder(state);
        EXPECT_EQ(state.BaseFolder, data / "VEX Flightbook") << "[" << ArgumentText(arguments) << "]";
    }
}

} // namespace
