// Names beyond ASCII (a user called Jérôme has them in every folder of his)
// reach the same file through every service and through std::filesystem.
#include "case_insensitive_path.h"
#include "file_actions.h"
#include "new_file.h"
#include "private_profile.h"
#include "regular_file_read.h"
#include "utf8_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../support/temp_folder.h"

namespace vex::platform {
namespace {

TEST(Utf8Names, EveryServiceAndTheFileSystemLibraryNameTheSameFile)
{
    test::TempFolder dir;
    const std::string folder = JoinPath(dir.path().string(), "Jérôme");
    const std::string file = JoinPath(folder, "Réglages ✈.ini");
    ASSERT_FALSE(CreateFolder(folder));
    NewFile created;
    ASSERT_FALSE(created.Create(file));
    ASSERT_FALSE(created.Write("[S]\r\nk=1\r\n", 10));
    ASSERT_FALSE(created.Finish());

    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(ReadRegularFile(file, 100).bytes, "[S]\r\nk=1\r\n");
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "2", file));
    EXPECT_EQ(ReadPrivateProfileString("S", "k", file), "2");
    EXPECT_EQ(ResolveNoCase(JoinPath(dir.path().string(), "JéRôME/RéGLAGES ✈.INI")), file);

    EXPECT_TRUE(std::filesystem::is_regular_file(PathFromUtf8(file)));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PathFromUtf8(folder)))
        names.push_back(Utf8FromPath(entry.path().filename()));
    // The settings file, and the lock file its writer keeps beside it.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".Réglages ✈.ini.lock", "Réglages ✈.ini"}));
}

} // namespace
} // namespace vex::platform
