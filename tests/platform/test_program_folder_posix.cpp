// The program's folder from the places the system tells it: its link in
// /proc, else the name it was started by, never a guess.
#include "../support/temp_folder.h"
#include "posix/program_folder_lookup.h"
#include "program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;
using vex::platform::posix::ProgramFolderFrom;
using vex::test::TempFolder;
using vex::test::WriteBytes;

TEST(ProgramFolder, FromTheSystemsLinkElseFromTheStartName)
{
    TempFolder dir;
    fs::create_directories(dir / "real/bin");
    fs::create_directories(dir / "links");
    fs::create_directories(dir / "folder.exe");
    WriteBytes(dir / "real/bin/program", "");
    fs::create_symlink(dir / "real/bin/program", dir / "self");
    fs::create_symlink("../real/bin/program", dir / "links/program");
    // Folders found from the start name are compared in canonical form: for example,
    // dir/links/program leads through ../real/bin/program to realBin.
    const std::string realBin = fs::canonical(dir / "real/bin").string();
    // A start name relative to the current directory, as a program started by a relative name
    // gets.
    const std::string relative = fs::relative(dir / "real/bin/program", fs::current_path()).string();
    // A self link that does not exist, so in these cases the folder can only come from the start
    // name.
    const std::string noLink = dir / "no/such/exe";

    const struct {
        std::string selfLink;
        std::optional<std::string> startName; // nothing: no such entry
        std::optional<std::string> folder;
    } cases[] = {
        {dir / "self", std::nullopt, (dir.path() / "real/bin").string()},
        {dir / "self", "/elsewhere/program", (dir.path() / "real/bin").string()},
        {noLink, dir / "real/bin/program", realBin},
        {noLink, relative, realBin},
        {noLink, dir / "links/program", realBin},
        {noLink, dir / "real/bin/../bin/program", realBin},
        {noLink, dir / "real/bin/missing", std::nullopt},
        {noLink, dir / "folder.exe", std::nullopt},
        {noLink, "", std::nullopt},
        {noLink, std::nullopt, std::nullopt},
        // The name a program started by descriptor gets, where /proc is missing.
        {noLink, "/dev/fd/3/no-such-entry", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selfLink + " | " + c.startName.value_or("(none)"));
        // A start name with no entry is passed as a null pointer.
        EXPECT_EQ(ProgramFolderFrom(c.selfLink, c.startName ? c.startName->c_str() : nullptr), c.folder);
    }
}

TEST(ProgramFolder, ThisProgramsFolder)
{
    const std::optional<std::string> folder = vex::platform::FindProgramFolder();
    ASSERT_TRUE(folder);
    // Both sides are made canonical, since the folder found and VEX_BIN_DIR may spell the same
    // folder differently.
    EXPECT_EQ(fs::canonical(*folder), fs::canonical(VEX_BIN_DIR));
}

} // namespace
