// Several writers of one settings file at once: they take turns, lose none
// of each other's keys, and leave each other's temporary files alone.
#include "../support/temp_folder.h"
#include "file_lock.h"
#include "private_profile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using vex::platform::FileWriteLock;
using vex::platform::ReadPrivateProfileString;
using vex::platform::WritePrivateProfileString;
using vex::platform::WritePrivateProfileStrings;
using vex::test::ReadBytes;
using vex::test::TempFolder;
using vex::test::WriteBytes;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Threads hold separate open lock files, as separate programs do.
TEST(ProfileWriters, ManyWritersAtOnceLoseNoKey)
{
    TempFolder dir;
    const std::string file = dir / "s.ini";
    WriteBytes(file, "[S]\r\nkeep=1\r\n");
    constexpr int kWriters = 8;
    constexpr int kKeys = 30;
    std::vector<std::thread> writers;
    std::vector<int> failures(kWriters, 0);
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            for (int k = 0; k < kKeys; ++k)
                if (!WritePrivateProfileString("S", "w" + std::to_string(w) + "k" + std::to_string(k), std::to_string(k),
                                               file))
                    ++failures[static_cast<std::size_t>(w)];
        });
    for (std::thread& t : writers)
        t.join();

    for (int w = 0; w < kWriters; ++w) {
        EXPECT_EQ(failures[static_cast<std::size_t>(w)], 0) << "writer " << w;
        for (int k = 0; k < kKeys; ++k)
            EXPECT_EQ(ReadPrivateProfileString("S", "w" + std::to_string(w) + "k" + std::to_string(k), file),
                      std::to_string(k));
    }
    EXPECT_EQ(ReadPrivateProfileString("S", "keep", file), "1");
    // No temporary file is left: the settings file and the lock file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 2);
}

// While another writer holds the file, its temporary file is live: a write
// waits for its turn and does not remove it. A write whose wait runs out
// fails and changes nothing; once the file is free, the leftover goes.
TEST(ProfileWriters, WaitForTheHolderThenTidyUp)
{
    TempFolder dir;
    const std::string file = dir / "s.ini";
    WriteBytes(file, "[S]\r\nk=1\r\n");
    const std::string live = dir / ".s.ini.Ab3xYz";
    WriteBytes(live, "[S]\r\nk=");

    FileWriteLock other(file);
    ASSERT_FALSE(other.Acquire(0ms));
    const auto refused = WritePrivateProfileStrings("S", {{"k", "2"}}, file, 200ms);
    EXPECT_EQ(refused.number, vex::platform::kErrPermissionDenied);
    EXPECT_EQ(refused.description, "Permission denied");
    EXPECT_EQ(ReadBytes(file), "[S]\r\nk=1\r\n");
    EXPECT_TRUE(fs::exists(live));

    // A writer that comes while the lock is held gets its turn after it.
    std::thread waiting([&] { EXPECT_FALSE(WritePrivateProfileStrings("S", {{"k", "3"}, {"n", "4"}}, file)); });
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(fs::exists(live));
    other.Release();
    waiting.join();
    EXPECT_EQ(ReadBytes(file), "[S]\r\nk=3\r\nn=4\r\n");
    EXPECT_FALSE(fs::exists(live));
}

TEST(ProfileWriters, FailedWriteSaysWhy)
{
    TempFolder dir;
    const std::string file = dir / "s.ini";
    WriteBytes(file, "[S]\r\nk=1\r\n");
    ::chmod(file.c_str(), 0444);
    EXPECT_EQ(WritePrivateProfileStrings("S", {{"k", "2"}}, file).description, "Permission denied");
    EXPECT_EQ(WritePrivateProfileStrings("S", {{"k", "2\r\n[T]"}}, file).description,
              "The text cannot be stored in a settings file.");
    EXPECT_EQ(WritePrivateProfileStrings("S", {{"k", "2"}}, dir / "missing/s.ini").description, "Path not found");
    EXPECT_EQ(ReadBytes(file), "[S]\r\nk=1\r\n");
}

} // namespace
