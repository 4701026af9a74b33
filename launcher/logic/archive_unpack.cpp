#include "archive_unpack.h"

#include "case_insensitive_path.h"
#include "file_actions.h"
#include "move_checks.h"
#include "new_file.h"
#include "utf8_path.h"

#include <zip.h>

#include <filesystem>
#include <map>
#include <random>
#include <system_error>
#include <vector>

namespace vex::launcher {

namespace fs = std::filesystem;

namespace {

fs::path Path(const std::string& utf8) { return platform::PathFromUtf8(utf8); }

constexpr std::string_view kStagingPrefix = ".vexunpack-";
constexpr unsigned kUnixTypeMask = 0170000;
constexpr unsigned kUnixRegular = 0100000;
constexpr unsigned kUnixFolder = 0040000;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Closes the archive whatever way the unpack ends.
struct Archive {
    zip_t* za = nullptr;
    ~Archive()
    {
        if (za)
            zip_discard(za);
    }
};

struct EntryFile {
    zip_file_t* f = nullptr;
    ~EntryFile()
    {
        if (f)
            zip_fclose(f);
    }
};

// Removes the staging folder whatever way the unpack ends.
struct Staging {
    fs::path path;
    ~Staging()
    {
        if (!path.empty()) {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    }
};

// One file to be written: its entries (the last one wins) and the name it
// gets in the folder (the first spelling met).
struct Planned {
    std::string name;
    zip_uint64_t index = 0;
    zip_uint64_t size = 0;
};

bool MakeStaging(const std::string& folder, Staging& staging)
{
    std::random_device rd;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const auto tag = std::to_string(rd()) + std::to_string(rd());
        fs::path p = platform::PathFromUtf8(folder) / (std::string(kStagingPrefix) + tag);
        std::error_code ec;
        if (fs::create_directory(p, ec)) {
            staging.path = std::move(p);
            return true;
        }
        if (ec && ec != std::errc::file_exists)
            return false;
    }
    return false;
}

UnpackResult CheckEntry(zip_t* za, zip_uint64_t i, const zip_stat_t& st)
{
    if (!(st.valid & ZIP_STAT_NAME) || !EntryNameIsSafe(st.name))
        return UnpackResult::UnsafeName;
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
        return UnpackResult::Encrypted;
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, i, 0, &opsys, &attributes) != 0)
        return UnpackResult::Unreadable;
    if (opsys == ZIP_OPSYS_UNIX) {
        const unsigned type = (attributes >> 16) & kUnixTypeMask;
        if (type != 0 && type != kUnixRegular && type != kUnixFolder)
            return UnpackResult::SpecialEntry;
    }
    if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_METHOD))
        return UnpackResult::Unreadable;
    if (EntryFileName(st.name).empty()) {
        // A folder entry holds nothing to unpack.
        if (st.size != 0)
            return UnpackResult::BadData;
        return UnpackResult::Done;
    }
    if (!zip_compression_method_supported(st.comp_method, 0))
        return UnpackResult::UnsupportedMethod;
    return UnpackResult::Done;
}

// Writes one entry to `path`, refusing it the moment more bytes come out
// than the entry declares, and when fewer come out or the data fails its
// checksum.
UnpackResult WriteEntry(zip_t* za, const Planned& entry, const std::string& path)
{
    EntryFile file{zip_fopen_index(za, entry.index, 0)};
    if (!file.f)
        return UnpackResult::BadData;
    platform::NewFile out;
    if (out.Create(path))
        return UnpackResult::WriteFailed;
    std::vector<char> buffer(1 << 20);
    zip_uint64_t total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(file.f, buffer.data(), buffer.size());
        if (n < 0)
            return UnpackResult::BadData;
        if (n == 0)
            break;
        total += static_cast<zip_uint64_t>(n);
        if (total > entry.size)
            return UnpackResult::BadData;
        if (out.Write(buffer.data(), static_cast<std::size_t>(n)))
            return UnpackResult::WriteFailed;
    }
    if (total != entry.size)
        return UnpackResult::BadData;
    if (out.Finish())
        return UnpackResult::WriteFailed;
    return UnpackResult::Done;
}

std::string StagedPath(const Staging& staging, std::size_t k)
{
    return platform::Utf8FromPath(staging.path / std::to_string(k));
}

// Where the file that the k-th staged file replaces is kept until all of
// them have arrived.
std::string KeptPath(const Staging& staging, std::size_t k)
{
    return platform::Utf8FromPath(staging.path / ("kept-" + std::to_string(k)));
}

// Moves every staged file to its target, all or nothing: the file each one
// replaces is kept in staging (a second link to it, so that its name never
// stands empty, or moved there where the file system has no links), and
// when a move fails the ones before it are undone and the kept files put
// back.
bool MoveOutOfStaging(const Staging& staging, const std::vector<std::string>& targets, FileMoves& moves)
{
    std::vector<bool> replaced;
    const auto undo = [&] {
        std::error_code ec;
        for (std::size_t k = replaced.size(); k-- > 0;) {
            if (replaced[k])
                fs::rename(Path(KeptPath(staging, k)), Path(targets[k]), ec);
            else
                fs::remove(Path(targets[k]), ec);
        }
        return false;
    };
    for (std::size_t k = 0; k < targets.size(); ++k) {
        std::error_code ec;
        const bool exists = fs::exists(fs::symlink_status(Path(targets[k]), ec));
        bool linked = false;
        if (exists) {
            fs::create_hard_link(Path(targets[k]), Path(KeptPath(staging, k)), ec);
            linked = !ec;
            if (!linked) {
                fs::rename(Path(targets[k]), Path(KeptPath(staging, k)), ec);
                if (ec)
                    return undo();
            }
        }
        if (moves.Move(StagedPath(staging, k), targets[k])) {
            if (exists && !linked)
                fs::rename(Path(KeptPath(staging, k)), Path(targets[k]), ec);
            return undo();
        }
        replaced.push_back(exists);
    }
    return true;
}

} // namespace

bool EntryNameIsSafe(std::string_view name)
{
    if (name.empty() || IsSeparator(name.front()))
        return false;
    if (name.find(':') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !IsSeparator(name[end]))
            ++end;
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    const std::string file = EntryFileName(name);
    return file != "." && file != "..";
}

std::string EntryFileName(std::string_view name)
{
    std::size_t start = name.size();
    while (start > 0 && !IsSeparator(name[start - 1]))
        --start;
    return std::string(name.substr(start));
}

void RemoveStaleStaging(const std::string& folder)
{
    std::error_code ec;
    fs::directory_iterator it(Path(platform::ResolveNoCase(folder)), ec);
    if (ec)
        return;
    std::vector<fs::path> stale;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        const std::string name = platform::Utf8FromPath(it->path().filename());
        std::error_code typeEc;
        if (name.starts_with(kStagingPrefix) && it->is_directory(typeEc) && !it->is_symlink(typeEc))
            stale.push_back(it->path());
    }
    for (const auto& p : stale)
        fs::remove_all(p, ec);
}

UnpackResult UnpackArchive(const std::string& archive, const std::string& folder)
{
    FileMoves moves;
    return UnpackArchive(archive, folder, moves);
}

UnpackResult UnpackArchive(const std::string& archivePath, const std::string& folderPath, FileMoves& moves)
{
    const std::string folder = platform::ResolveNoCase(folderPath);
    int openError = 0;
    Archive archive{zip_open(platform::ResolveNoCase(archivePath).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError)};
    if (!archive.za)
        return UnpackResult::Unreadable;
    const zip_int64_t count = zip_get_num_entries(archive.za, 0);
    if (count < 0)
        return UnpackResult::Unreadable;

    // The whole archive is checked before anything is written.
    std::vector<Planned> plan;
    std::map<std::string, std::size_t> byFoldedName;
    std::uintmax_t needed = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.za, i, 0, &st) != 0)
            return UnpackResult::Unreadable;
        if (const UnpackResult r = CheckEntry(archive.za, i, st); r != UnpackResult::Done)
            return r;
        const std::string name = EntryFileName(st.name);
        if (name.empty())
            continue;
        if (!platform::FolderCanHoldName(folder, name))
            return UnpackResult::UnusableName;
        const auto [it, added] = byFoldedName.emplace(platform::FoldedName(name), plan.size());
        if (added)
            plan.push_back({name, i, st.size});
        else
            plan[it->second] = {plan[it->second].name, i, st.size};
    }
    for (const Planned& p : plan)
        needed += p.size;
    std::error_code ec;
    if (const auto space = fs::space(Path(folder), ec); !ec && space.available < needed)
        return UnpackResult::NoRoom;

    Staging staging;
    if (!MakeStaging(folder, staging))
        return UnpackResult::WriteFailed;
    for (std::size_t k = 0; k < plan.size(); ++k) {
        const UnpackResult r = WriteEntry(archive.za, plan[k], StagedPath(staging, k));
        if (r != UnpackResult::Done)
            return r;
    }

    // Every move out of staging must be possible (a folder of that name in
    // the way, a file that may not be replaced, ...) before the first is
    // made.
    platform::NoCaseResolver names;
    std::vector<std::string> targets;
    for (std::size_t k = 0; k < plan.size(); ++k) {
        targets.push_back(names.Resolve(platform::JoinPath(folder, plan[k].name)));
        if (platform::CheckMove(StagedPath(staging, k), targets.back()))
            return UnpackResult::WriteFailed;
    }

    // Whole on disk before any of it is seen in the folder.
    if (platform::SyncFileSystem(platform::Utf8FromPath(staging.path)))
        return UnpackResult::WriteFailed;
    if (!MoveOutOfStaging(staging, targets, moves))
        return UnpackResult::WriteFailed;
    platform::SyncFolder(folder);
    return UnpackResult::Done;
}

} // namespace vex::launcher
