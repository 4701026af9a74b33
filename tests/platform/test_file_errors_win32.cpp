/*
 * Checks FileErrorFromSystem with Windows system codes. They map to the same numbers and texts as
 * the POSIX mapping. Sharing and lock violations count as permission denied, and a CRC error
 * counts as a device I/O error.
 */
#include "file_errors.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "../support/temp_folder.h"

namespace vex::platform {
namespace {

TEST(FileErrors, SystemCodesMapToTheFileLayerNumbersAndTexts)
{
    test::TempFolder dir;
    // ERROR_FILE_NOT_FOUND becomes path-not-found (76) when the file's folder is missing, so the
    // path matters as well as the code.
    const std::string inFolder = dir / "missing.mdb";
    const std::string noFolder = dir / "Database/missing.mdb";
    struct Case {
        DWORD code;
        std::string path;
        int number;
        const char* description;
    } const cases[] = {
        {ERROR_ACCESS_DENIED, inFolder, 70, "Permission denied"},
        {ERROR_SHARING_VIOLATION, inFolder, 70, "Permission denied"},
        {ERROR_LOCK_VIOLATION, inFolder, 70, "Permission denied"},
        {ERROR_WRITE_PROTECT, inFolder, 70, "Permission denied"},
        {ERROR_FILE_NOT_FOUND, inFolder, 53, "File not found"},
        {ERROR_FILE_NOT_FOUND, noFolder, 76, "Path not found"},
        {ERROR_PATH_NOT_FOUND, inFolder, 76, "Path not found"},
        {ERROR_DISK_FULL, inFolder, 61, "Disk full"},
        {ERROR_HANDLE_DISK_FULL, inFolder, 61, "Disk full"},
        {ERROR_CRC, inFolder, 57, "Device I/O error"},
        {ERROR_ALREADY_EXISTS, inFolder, 75, "Path/File access error"},
        {ERROR_FILENAME_EXCED_RANGE, inFolder, 75, "Path/File access error"},
    };
    for (const auto& c : cases) {
        // The DWORD code is cast to int, the type FileErrorFromSystem takes.
        const FileError e = FileErrorFromSystem(static_cast<int>(c.code), c.path);
        EXPECT_EQ(e.number, c.number) << c.code;
        EXPECT_EQ(e.description, c.description) << c.code;
    }
    // ERROR_SUCCESS gives no error, and the result converts to false.
    EXPECT_FALSE(FileErrorFromSystem(ERROR_SUCCESS, inFolder));
}

} // namespace
} // namespace vex::platform
