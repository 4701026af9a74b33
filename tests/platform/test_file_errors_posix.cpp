/*
 * Checks FileErrorFromSystem with errno codes. Each code maps to a file-layer number and its text,
 * the same numbers the Windows mapping gives, and code 0 gives no error.
 */
#include "file_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "../support/temp_folder.h"

namespace vex::platform {
namespace {

TEST(FileErrors, SystemCodesMapToTheFileLayerNumbersAndTexts)
{
    test::TempFolder dir;
    // ENOENT depends on the path. In an existing folder it is file-not-found (53); under the
    // missing Database folder it is path-not-found (76).
    const std::string inFolder = dir / "missing.mdb";
    const std::string noFolder = dir / "Database/missing.mdb";
    struct Case {
        int code;
        std::string path;
        int number;
        const char* description;
    } const cases[] = {
        {EACCES, inFolder, 70, "Permission denied"},   {EPERM, inFolder, 70, "Permission denied"},
        {EBUSY, inFolder, 70, "Permission denied"},    {ETXTBSY, inFolder, 70, "Permission denied"},
        {EROFS, inFolder, 70, "Permission denied"},    {ENOENT, inFolder, 53, "File not found"},
        {ENOENT, noFolder, 76, "Path not found"},      {ENOTDIR, inFolder, 76, "Path not found"},
        {ENOSPC, inFolder, 61, "Disk full"},           {EDQUOT, inFolder, 61, "Disk full"},
        {EIO, inFolder, 57, "Device I/O error"},       {EEXIST, inFolder, 75, "Path/File access error"},
        {ENAMETOOLONG, inFolder, 75, "Path/File access error"},
    };
    // Printing c.code names the case that fails.
    for (const auto& c : cases) {
        const FileError e = FileErrorFromSystem(c.code, c.path);
        EXPECT_EQ(e.number, c.number) << c.code;
        EXPECT_EQ(e.description, c.description) << c.code;
    }
    // Code 0 is no error, and the result converts to false.
    EXPECT_FALSE(FileErrorFromSystem(0, inFolder));
}

} // namespace
} // namespace vex::platform
