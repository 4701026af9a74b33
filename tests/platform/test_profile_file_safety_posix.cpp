// Settings files that are not plain files of this user: pipes, devices,
// huge files, read-only files, links to files elsewhere and files of other
// users. Reads must end and stay bounded; writes must change nothing they
// may not change.
#include "private_profile.h"
#include "../support/temp_folder.h"
#include "../support/unprivileged_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using vex::platform::ReadPrivateProfileString;
using vex::platform::WritePrivateProfileString;
using vex::test::ReadBytes;
using vex::test::TempFolder;
using vex::test::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Runs `body` in a child process and gives its exit code, or nothing when
// it has not ended after a generous while (a call blocked for ever on a
// pipe, or reading a device without end). The child is then killed.
std::optional<int> RunBounded(const std::function<int()>& body)
{
    std::fflush(nullptr); // the child must not print the parent's pending output again
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    if (pid < 0)
        return std::nullopt;
    for (int waited = 0; waited < 2400; ++waited) { // 2400 × 50 ms: two minutes
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return std::nullopt;
}

// 0 when the settings name reads as empty and a write to it is refused.
int ReadsEmptyAndRefusesWrite(const std::string& file)
{
    if (!ReadPrivateProfileString("S", "k", file).empty())
        return 1;
    if (WritePrivateProfileString("S", "k", "v", file))
        return 2;
    return 0;
}

std::size_t EntriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
}

struct stat StatOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

TEST(ProfileFileKinds, PipeReadsEmptyWithoutWaitingForAWriter)
{
    TempFolder dir;
    const std::string file = dir / "s.ini";
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);

    const auto result = RunBounded([&] { return ReadsEmptyAndRefusesWrite(file); });
    ASSERT_TRUE(result) << "reading or writing a pipe did not end";
    EXPECT_EQ(*result, 0);
    EXPECT_TRUE(S_ISFIFO(StatOf(file).st_mode));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(ProfileFileKinds, EndlessDeviceReadsEmpty)
{
    TempFolder dir;
    const std::string file = dir / "s.ini";
    fs::create_symlink("/dev/zero", file);

    const auto result = RunBounded([&] { return ReadsEmptyAndRefusesWrite(file); });
    ASSERT_TRUE(result) << "reading or writing /dev/zero did not end";
    EXPECT_EQ(*result, 0);
    EXPECT_EQ(fs::read_symlink(file), "/dev/zero");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(ProfileFileKinds, SixteenMebibytesAtMost)
{
    constexpr std::size_t kLimit = 16u << 20;
    const std::string head = "[S]\r\nk=1\r\n;";
    TempFolder dir;
    const std::string file = dir / "s.ini";

    const std::string atLimit = head + std::string(kLimit - head.size(), 'x');
    WriteBytes(file, atLimit);
    EXPECT_EQ(ReadPrivateProfileString("S", "k", file), "1");
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", file));
    EXPECT_EQ(ReadPrivateProfileString("S", "k", file), "2");

    // One byte more: the file reads as if the key were absent and is left
    // exactly as it is.
    const std::string over = head + std::string(kLimit + 1 - head.size(), 'x');
    WriteBytes(file, over);
    EXPECT_EQ(ReadPrivateProfileString("S", "k", file), "");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", file));
    EXPECT_FALSE(WritePrivateProfileString("S", "new", "2", file));
    EXPECT_TRUE(ReadBytes(file) == over);
}

TEST(ProfileFileProtection, ReadOnlyFileIsNotReplaced)
{
    TempFolder dir;
    const std::string file = dir / "s.ini";
    WriteBytes(file, "[S]\r\nk=1\r\n");
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    // A leftover of an interrupted write: a refused write does not even
    // tidy up.
    WriteBytes(dir / ".s.ini.Ab3xYz", "[S]\r\nk=");
    const ino_t inode = StatOf(file).st_ino;

    EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", file));
    EXPECT_FALSE(WritePrivateProfileString("S", "new", "2", file));
    EXPECT_EQ(ReadBytes(file), "[S]\r\nk=1\r\n");
    EXPECT_EQ(StatOf(file).st_ino, inode);
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0444u);
    EXPECT_TRUE(fs::exists(dir / ".s.ini.Ab3xYz"));
    EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

TEST(ProfileFileProtection, WritableFolderDoesNotMakeTheFileWritable)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "writing as another user than the file's owner needs root";
    TempFolder dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const std::string file = dir / "s.ini";
    WriteBytes(file, "[S]\r\nk=1\r\n");
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);

    // The other user may rename over the file, but may not write it.
    const auto result = vex::test::RunUnprivileged([&] {
        const bool written = WritePrivateProfileString("S", "k", "2", file);
        return std::string(written ? "written" : "refused");
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, "refused");
    EXPECT_EQ(ReadBytes(file), "[S]\r\nk=1\r\n");
    EXPECT_EQ(StatOf(file).st_uid, 0u);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// The settings name is a link; `target` is what the link holds, with
// "@dir" standing for the settings folder and "@other" for another folder.
struct LinkCase {
    const char* what;
    const char* target;
    const char* namedFile; // the file the link leads to, same placeholders
    bool written;
};

const LinkCase kLinkCases[] = {
    {"relative, same folder", "real.ini", "@dir/real.ini", true},
    {"absolute, same folder", "@dir/real.ini", "@dir/real.ini", true},
    {"detour back into the same folder", "sub/../real.ini", "@dir/real.ini", true},
    {"missing file in the same folder", "new.ini", "@dir/new.ini", true},
    {"file in a subfolder", "sub/real.ini", "@dir/sub/real.ini", false},
    {"file in another folder", "@other/real.ini", "@other/real.ini", false},
    {"through a second link to another folder", "hop.ini", "@other/real.ini", false},
    {"missing file in another folder", "@other/new.ini", "@other/new.ini", false},
};

std::string Expand(std::string text, const TempFolder& dir, const TempFolder& other)
{
    for (const auto& [mark, folder] : {std::pair<std::string, std::string>{"@dir", dir.path().string()},
                                       std::pair<std::string, std::string>{"@other", other.path().string()}}) {
        const auto at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, mark.size(), folder);
    }
    return text;
}

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.what; }

class ProfileLink : public testing::TestWithParam<LinkCase> {};

TEST_P(ProfileLink, WritesOnlyIntoItsOwnFolder)
{
    const LinkCase& c = GetParam();
    TempFolder dir;
    TempFolder other;
    const std::string before = "[S]\r\nk=1\r\n";
    fs::create_directory(dir.path() / "sub");
    WriteBytes(dir / "real.ini", before);
    WriteBytes(dir / "sub/real.ini", before);
    WriteBytes(other / "real.ini", before);
    fs::create_symlink(other / "real.ini", dir / "hop.ini");
    const std::string link = dir / "s.ini";
    fs::create_symlink(Expand(c.target, dir, other), link);
    const std::string named = Expand(c.namedFile, dir, other);

    EXPECT_EQ(WritePrivateProfileString("S", "k", "2", link), c.written) << c.what;
    EXPECT_TRUE(fs::is_symlink(link)) << c.what;
    if (c.written) {
        EXPECT_EQ(ReadPrivateProfileString("S", "k", named), "2") << c.what;
    } else if (fs::exists(named)) {
        EXPECT_EQ(ReadBytes(named), before) << c.what;
    } else {
        EXPECT_FALSE(fs::exists(fs::symlink_status(named))) << c.what;
    }
    // No other file was touched.
    for (const std::string& f : {dir / "real.ini", dir / "sub/real.ini", other / "real.ini"}) {
        if (f != named || !c.written) {
            EXPECT_EQ(ReadBytes(f), before) << c.what << ": " << f;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileLink, testing::ValuesIn(kLinkCases));

constexpr uid_t kOtherUser = 4321;
constexpr gid_t kOtherGroup = 4322;

TEST(ProfileFileProtection, LinkToAnotherUsersFileElsewhereLeavesItAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    TempFolder dir;
    TempFolder other;
    const std::string secret = other / "secret";
    WriteBytes(secret, "private\n");
    ASSERT_EQ(::chown(secret.c_str(), kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    const std::string link = dir / "s.ini";
    fs::create_symlink(secret, link);

    EXPECT_FALSE(WritePrivateProfileString("Rates", "USD", "1.1", link));
    EXPECT_EQ(ReadBytes(secret), "private\n");
    const struct stat st = StatOf(secret);
    EXPECT_EQ(st.st_uid, kOtherUser);
    EXPECT_EQ(st.st_gid, kOtherGroup);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST(ProfileFileProtection, ReplacedFileKeepsOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    TempFolder dir;
    const std::string file = dir / "s.ini";
    WriteBytes(file, "[S]\r\nk=1\r\n");
    ASSERT_EQ(::chown(file.c_str(), kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);

    ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", file));
    EXPECT_EQ(ReadBytes(file), "[S]\r\nk=2\r\n");
    const struct stat st = StatOf(file);
    EXPECT_EQ(st.st_uid, kOtherUser);
    EXPECT_EQ(st.st_gid, kOtherGroup);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

} // namespace
