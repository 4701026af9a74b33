/*
 * On POSIX, a symbolic link in support is never counted as new, even though its target is a plain
 * file with a fresh time.
 */
#include "update_check.h"

#include "update_check_fixture.h"

namespace vex::launcher {
namespace {

TEST_F(UpdateCheck, LinkedFileNeverTriggersAnUpdate)
{
    StoreStamp("1");
    test::PutFile(suite.root / "elsewhere.exe", "x");
    std::filesystem::create_symlink(suite.root / "elsewhere.exe", suite.support + "/link.exe");
    EXPECT_FALSE(Update_Check(suite.state, ui));
}

} // namespace
} // namespace vex::launcher
