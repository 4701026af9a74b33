/*
 * Checks that the settings folder is XDG_CONFIG_HOME when that is absolute, and .config under HOME
 * otherwise, including when it is unset, empty or relative.
 */
#include "user_settings_folder.h"

#include <gtest/gtest.h>

#include "../support/scoped_env.h"

namespace {

using vex::platform::UserSettingsFolder;
using vex::test::ScopedEnv;

TEST(UserSettingsFolder, XdgConfigHomeWhenAbsoluteElseDotConfigInHome)
{
    const struct {
        const char* name;
        const char* xdg; // nullptr: unset
        const char* folder;
    } cases[] = {
        {"set", "/cfg", "/cfg"},
        {"unset", nullptr, "/home/ann/.config"},
        {"empty", "", "/home/ann/.config"},
        {"relative is ignored", "cfg", "/home/ann/.config"},
    };
    ScopedEnv home("HOME", "/home/ann");
    for (const auto& c : cases) {
        // Restored as each iteration ends, so no case sees the previous one's value.
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(UserSettingsFolder(), c.folder) << c.name;
    }
}

} // namespace
