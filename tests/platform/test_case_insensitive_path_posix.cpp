// Names that differ only in case are different files on a case-sensitive
// file system; the resolver must still choose among them the same way
// every time.
#include "case_insensitive_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/temp_folder.h"

namespace vex::platform {
namespace {

TEST(CaseInsensitivePath, AmongCaseVariantsAnExactMatchElseTheFirstInByteOrder)
{
    test::TempFolder dir;
    const std::string root = dir.path().string();
    std::filesystem::create_directories(dir / "support");
    std::filesystem::create_directories(dir / "SUPPORT");
    std::filesystem::create_directories(dir / "Tech");
    test::WriteBytes(dir / "Tech/b.TXT", "x");
    test::WriteBytes(dir / "Tech/B.txt", "x");
    EXPECT_EQ(ResolveNoCase(root + "/Support"), root + "/SUPPORT");
    EXPECT_EQ(ResolveNoCase(root + "/support"), root + "/support");
    EXPECT_EQ(ResolveNoCase(root + "/tech/b.txt"), root + "/Tech/B.txt");
}

} // namespace
} // namespace vex::platform
