#pragma once
// Real suite folders in temporary folders, real zip archives and the UI that
// records every call as the unattended launcher prints it.
#include "../support/recording_ui.h"
#include "../support/temp_folder.h"
#include "launcher_state.h"
#include "launcher_ui.h"

#include "environment_variables.h"
#include "file_time.h"

#include <sys/stat.h>

#include <zip.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vex::test {

// A file with the given content and, when `seconds` is given, that
// modification time (seconds since 1970 UTC).
inline void PutFile(const std::string& path, const std::string& bytes, std::int64_t seconds = -1, long nanos = 0)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteBytes(path, bytes);
    if (seconds >= 0) {
        using namespace std::chrono;
        const sys_time<nanoseconds> when{seconds * 1'000'000'000LL * 1ns + nanos * 1ns};
        std::filesystem::last_write_time(path, file_clock::from_sys(when));
    }
}

// A file's modification time, named as the system's time stamps name it.
struct Stamp {
    std::int64_t tv_sec = 0;
    std::int64_t tv_nsec = 0;
};

inline Stamp MTime(const std::string& path)
{
    const auto t = platform::ModificationTime(path).value_or(platform::FileTime{});
    return {t.seconds, t.nanoseconds};
}

inline unsigned Mode(const std::string& path)
{
    struct stat st{};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

struct ZipItem {
    std::string name;
    std::string data;
    // Applied to the entry after it is added (attributes, encryption, ...).
    std::function<void(zip_t*, zip_uint64_t)> tweak = {};
};

// Tweaks for a ZipItem: the entry's Unix attributes (type and permission
// bits), or none at all, as an archive made on another system carries.
inline std::function<void(zip_t*, zip_uint64_t)> UnixMode(std::uint32_t mode)
{
    return [mode](zip_t* za, zip_uint64_t i) { zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, mode << 16); };
}
inline std::function<void(zip_t*, zip_uint64_t)> NoUnixMode()
{
    return [](zip_t* za, zip_uint64_t i) { zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_DOS, 0); };
}

// A real zip archive made with libzip.
inline bool MakeZip(const std::string& path, const std::vector<ZipItem>& items)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za)
        return false;
    for (const auto& item : items) {
        zip_int64_t idx;
        if (!item.name.empty() && item.name.back() == '/') {
            idx = zip_dir_add(za, item.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* src = zip_source_buffer(za, item.data.data(), item.data.size(), 0);
            idx = zip_file_add(za, item.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            if (idx < 0) {
                zip_source_free(src);
                zip_discard(za);
                return false;
            }
        }
        if (item.tweak)
            item.tweak(za, static_cast<zip_uint64_t>(idx));
    }
    return zip_close(za) == 0;
}

// Every file under `root` (relative path -> content), links as "-> target".
// The empty lock file that writers of a settings file share (".vexSoft.ini.lock"
// beside vexSoft.ini) is no content of the suite and is left out.
inline std::map<std::string, std::string> FileTree(const std::filesystem::path& root)
{
    std::map<std::string, std::string> tree;
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != std::filesystem::recursive_directory_iterator(); ++it) {
        const auto rel = std::filesystem::relative(it->path(), root).generic_string();
        const std::string name = it->path().filename().string();
        if (it->is_regular_file() && name.size() > 6 && name.front() == '.' && name.ends_with(".ini.lock") &&
            std::filesystem::exists(it->path().parent_path() / name.substr(1, name.size() - 6)))
            continue;
        if (it->is_symlink())
            tree[rel] = "-> " + std::filesystem::read_symlink(it->path()).string();
        else if (it->is_regular_file())
            tree[rel] = ReadBytes(it->path().string());
        else if (it->is_directory())
            tree[rel + "/"] = "";
    }
    return tree;
}

// Seconds since 1970 UTC of a UTC date and time.
inline std::int64_t UtcSeconds(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0)
{
    using namespace std::chrono;
    const auto days = sys_days(year{y} / month{m} / day{d}).time_since_epoch().count();
    return static_cast<std::int64_t>(days) * 86400 + hh * 3600 + mm * 60 + ss;
}

// A suite folder: base/support plus whatever a test puts in it, with the
// system directory pointed into the temporary folder too.
struct Suite {
    TempFolder root;
    launcher::LauncherState state;
    std::string base = root / "Suite";
    std::string support = base + "/support";
    std::string system = root / "system";

    Suite()
    {
        std::filesystem::create_directories(support);
        std::filesystem::create_directories(system);
        platform::SetEnvironmentValue("VEX_SYSTEM_DIR", system);
        state.BaseFolder = base;
    }
};

} // namespace vex::test
