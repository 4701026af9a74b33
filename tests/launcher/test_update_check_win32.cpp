/*
 * On Windows, a support file marked hidden or system is ignored by the check, while the same file
 * with its attributes reset to normal counts as new. Each round removes the file, so the next
 * attribute is tried on its own.
 */
#include "update_check.h"

#include "update_check_fixture.h"

#include <windows.h>

namespace vex::launcher {
namespace {

TEST_F(UpdateCheck, HiddenOrSystemAttributeNeverTriggersAnUpdate)
{
    StoreStamp("1");
    for (const DWORD attribute : {DWORD{FILE_ATTRIBUTE_HIDDEN}, DWORD{FILE_ATTRIBUTE_SYSTEM}}) {
        const std::string file = suite.support + "/marked.exe";
        test::PutFile(file, "x");
        ASSERT_TRUE(::SetFileAttributesA(file.c_str(), attribute));
        EXPECT_FALSE(Update_Check(suite.state, ui)) << attribute;
        ASSERT_TRUE(::SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL));
        EXPECT_TRUE(Update_Check(suite.state, ui)) << "the same file, unmarked";
        std::filesystem::remove(file);
    }
}

} // namespace
} // namespace vex::launcher
