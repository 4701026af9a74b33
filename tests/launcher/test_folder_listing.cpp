/*
 * Tests ListFolder, which lists only the plain visible files of a folder found without regard to
 * case, sorted by case-folded name, and MatchesPattern with the * and ? wildcards.
 */
#include "folder_listing.h"

#include "update_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace vex::launcher {
namespace {

using Names = std::vector<std::string>;

TEST(FolderListing, ListsPlainFilesInCaseFoldedOrder)
{
    test::TempFolder dir;
    for (const char* name : {"b.txt", "AB.txt", "A.txt", "a_x.txt", "C.ZIP", "c.zip.old", "Z", "readonly.dat"})
        test::PutFile(dir / name, "x");
    ::chmod((dir / "readonly.dat").c_str(), 0444);
    // Never listed: hidden, sub-folders, links, other special files.
    test::PutFile(dir / ".hidden.txt", "x");
    std::filesystem::create_directories(dir / "sub.txt");
    std::filesystem::create_symlink(dir / "b.txt", dir / "link.txt");
    ::mkfifo((dir / "pipe.txt").c_str(), 0644);

    // Letters fold to lower case before the byte comparison: "_" (0x5F)
    // comes before "b", and "Z" after "readonly".
    EXPECT_EQ(ListFolder(dir.path().string(), "*.*"),
              (Names{"A.txt", "a_x.txt", "AB.txt", "b.txt", "C.ZIP", "c.zip.old", "readonly.dat", "Z"}));
    // The pattern ignores case, so *.zip matches C.ZIP, while c.zip.old is left out because the
    // name must end with the extension.
    EXPECT_EQ(ListFolder(dir.path().string(), "*.zip"), (Names{"C.ZIP"}));
}

TEST(FolderListing, FindsTheFolderWithoutRegardToCaseAndListsNothingWhenMissing)
{
    test::TempFolder dir;
    test::PutFile(dir / "Support/one.exe", "x");
    EXPECT_EQ(ListFolder(dir / "support", "*.*"), (Names{"one.exe"}));
    EXPECT_TRUE(ListFolder(dir / "nothing", "*.*").empty());
}

TEST(FolderListing, Patterns)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    } const cases[] = {
        {"README", "*.*", true},  {"a.b.c", "*.*", true},  {"UPDATE.ZIP", "*.zip", true},
        {"x.zipx", "*.zip", false}, {"zip", "*.zip", false}, {"a.zip", "?.zip", true},
        {"ab.zip", "?.zip", false}, {"data1.txt", "data*.t?t", true},
    };
    // *.* also matches names without a dot, such as README, and ? stands for exactly one
    // character, so ab.zip fails ?.zip.
    for (const auto& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

} // namespace
} // namespace vex::launcher
