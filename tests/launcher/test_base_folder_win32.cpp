#include "base_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "environment_variables.h"

namespace {

using namespace vex::launcher;

// No folder given: the user's roaming application data, the folder the
// system also names in %APPDATA%.
TEST(SetBaseFolder, WithoutTextTheApplicationDataFolder)
{
    const std::string appData = vex::platform::EnvironmentValue("APPDATA").value_or("(unset)");
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {""}, {"   "}, {"", ""}}) {
        LauncherState state;
        state.Arguments = arguments;
        SetBaseFolder(state);
        EXPECT_EQ(state.BaseFolder, appData + "/VEX Flightbook") << "[" << ArgumentText(arguments) << "]";
    }
}

} // namespace
