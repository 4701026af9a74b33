/*
 * Tests IsLibraryExport and TempDirectoryPath on POSIX. A lookup is true only for a library that
 * can be loaded and exports the function. It unloads a library it loaded itself and leaves loaded
 * one the program holds. TempDirectoryPath fails without writing when the buffer is too small.
 */
#include "system_folders.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

using vex::platform::IsLibraryExport;

bool IsLoaded(const char* library)
{
    // RTLD_NOLOAD only asks whether the library is already loaded; dlclose then drops the
    // reference this dlopen added.
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

TEST(IsLibraryExport, FindsExportsOfLoadableLibrariesOnly)
{
    const struct {
        const char* library;
        const char* function;
        bool exported;
    } cases[] = {
        {"libc.so.6", "printf", true},
        {"libc.so.6", "SHGetFolderPathA", false},
        {"shfolder", "SHGetFolderPathA", false},
        {"libzip.so", "zip_open", true},
        {"libzip.so", "no_such_function", false},
        {"/nonexistent/libnothing.so", "printf", false},
        {"", "printf", false},
    };
    // Windows names such as shfolder and SHGetFolderPathA find nothing here, and an empty or
    // nonexistent library name gives false.
    for (const auto& c : cases)
        EXPECT_EQ(IsLibraryExport(c.library, c.function), c.exported) << c.library << " " << c.function;
}

TEST(IsLibraryExport, UnloadsWhatItLoadedAndLeavesLoadedLibrariesLoaded)
{
    // libzip is not linked into this program: the lookup loads it and must
    // unload it again.
    ASSERT_FALSE(IsLoaded("libzip.so"));
    EXPECT_TRUE(IsLibraryExport("libzip.so", "zip_open"));
    EXPECT_FALSE(IsLoaded("libzip.so"));

    // This reference keeps libzip loaded; IsLibraryExport must take and drop only its own.
    void* held = dlopen("libzip.so", RTLD_LAZY);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(IsLibraryExport("libzip.so", "zip_close"));
    EXPECT_TRUE(IsLoaded("libzip.so"));
    dlclose(held);
    EXPECT_FALSE(IsLoaded("libzip.so"));
}

TEST(DirectoryCalls, TextThatDoesNotFitTheBufferIsAFailure)
{
    std::string small(4, '\0');
    // When the path does not fit, the call returns 0 and all four bytes stay as they were.
    EXPECT_EQ(vex::platform::TempDirectoryPath(small), 0u);
    EXPECT_EQ(small, std::string(4, '\0'));

    std::string buffer(260, '\0');
    const unsigned n = vex::platform::TempDirectoryPath(buffer);
    ASSERT_GT(n, 0u);
    // On success n is the length of the path, which ends with a slash and is followed by a NUL.
    EXPECT_EQ(buffer[n], '\0');
    EXPECT_EQ(buffer[n - 1], '/');
}

} // namespace
