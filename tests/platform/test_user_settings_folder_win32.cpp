#include "user_settings_folder.h"

#include <gtest/gtest.h>

#include "environment_variables.h"

namespace {

// The roaming application data, which the system also names in %APPDATA%.
TEST(UserSettingsFolder, TheRoamingApplicationData)
{
    EXPECT_EQ(vex::platform::UserSettingsFolder(), vex::platform::EnvironmentValue("APPDATA").value_or("(unset)"));
}

} // namespace
