#include "archive_unpack.h"

#include "case_insensitive_path.h"
#include "file_actions.h"
#include "move_checks.h"
#include "new_file.h"
#include "update_routing.h"
#include "utf8_path.h"

#include <zip.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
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
    std::optional<unsigned> permissions; // the entry's Unix permission bits
};

// What went wrong, kept for the caller when the machine is to blame.
struct Outcome {
    UnpackResult result = UnpackResult::Done;
    platform::FileError error;
};

Outcome Machine(UnpackResult result, platform::FileError error) { return {result, std::move(error)}; }

// A libzip error: a failure of the system (reading the archive) is the
// machine's, every other one the archive's. A seek fails in a regular file
// only for a position the archive gave that no file can have: the
// archive's too.
Outcome FromZipError(const zip_error_t* error, UnpackResult contentResult, const std::string& archive)
{
    const int number = zip_error_code_system(error);
    const bool impossiblePosition =
        zip_error_code_zip(error) == ZIP_ER_SEEK || number == EFBIG || number == EOVERFLOW || number == EINVAL;
    if (zip_error_system_type(error) == ZIP_ET_SYS && !impossiblePosition)
        return Machine(UnpackResult::ReadFailed, platform::FileErrorFromSystem(number, archive));
    if (zip_error_code_zip(error) == ZIP_ER_MEMORY)
        return Machine(UnpackResult::ReadFailed, platform::FileErrorNumber(platform::kErrPathFileAccess));
    return {contentResult, {}};
}

// The permission bits a Unix entry carries; nothing for other systems and
// for entries that carry none.
std::optional<unsigned> EntryPermissions(zip_uint8_t opsys, zip_uint32_t attributes)
{
    const unsigned bits = (attributes >> 16) & 0777;
    if (opsys != ZIP_OPSYS_UNIX || bits == 0)
        return std::nullopt;
    return bits;
}

platform::FileError MakeStaging(const std::string& folder, Staging& staging)
{
    std::random_device rd;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const auto tag = std::to_string(rd()) + std::to_string(rd());
        fs::path p = platform::PathFromUtf8(folder) / (std::string(kStagingPrefix) + tag);
        std::error_code ec;
        if (fs::create_directory(p, ec)) {
            staging.path = std::move(p);
            return {};
        }
        if (ec && ec != std::errc::file_exists)
            return platform::FileErrorFromSystem(ec.value(), p.string());
    }
    return platform::FileErrorNumber(platform::kErrPathFileAccess);
}

UnpackResult CheckEntry(zip_t* za, zip_uint64_t i, const zip_stat_t& st, std::optional<unsigned>& permissions)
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
    permissions = EntryPermissions(opsys, attributes);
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
Outcome WriteEntry(zip_t* za, const Planned& entry, const std::string& path, const std::string& archive)
{
    EntryFile file{zip_fopen_index(za, entry.index, 0)};
    if (!file.f)
        return FromZipError(zip_get_error(za), UnpackResult::BadData, archive);
    platform::NewFile out;
    if (platform::FileError e = out.Create(path, entry.permissions))
        return Machine(UnpackResult::WriteFailed, std::move(e));
    std::vector<char> buffer(1 << 20);
    zip_uint64_t total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(file.f, buffer.data(), buffer.size());
        if (n < 0)
            return FromZipError(zip_file_get_error(file.f), UnpackResult::BadData, archive);
        if (n == 0)
            break;
        total += static_cast<zip_uint64_t>(n);
        if (total > entry.size)
            return {UnpackResult::BadData, {}};
        if (platform::FileError e = out.Write(buffer.data(), static_cast<std::size_t>(n)))
            return Machine(UnpackResult::WriteFailed, std::move(e));
    }
    if (total != entry.size)
        return {UnpackResult::BadData, {}};
    if (platform::FileError e = out.Finish())
        return Machine(UnpackResult::WriteFailed, std::move(e));
    return {};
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
// back. A file that replaces one takes its permissions.
platform::FileError MoveOutOfStaging(const Staging& staging, const std::vector<std::string>& targets, FileMoves& moves)
{
    std::vector<bool> replaced;
    const auto undo = [&](platform::FileError error) {
        std::error_code ec;
        for (std::size_t k = replaced.size(); k-- > 0;) {
            if (replaced[k])
                fs::rename(Path(KeptPath(staging, k)), Path(targets[k]), ec);
            else
                fs::remove(Path(targets[k]), ec);
        }
        return error;
    };
    for (std::size_t k = 0; k < targets.size(); ++k) {
        std::error_code ec;
        const bool exists = fs::exists(fs::symlink_status(Path(targets[k]), ec));
        bool linked = false;
        if (exists) {
            platform::TakePermissionsOf(StagedPath(staging, k), targets[k]);
            fs::create_hard_link(Path(targets[k]), Path(KeptPath(staging, k)), ec);
            linked = !ec;
            if (!linked) {
                fs::rename(Path(targets[k]), Path(KeptPath(staging, k)), ec);
                if (ec)
                    return undo(platform::FileErrorFromSystem(ec.value(), targets[k]));
            }
        }
        if (platform::FileError e = moves.Move(StagedPath(staging, k), targets[k])) {
            if (exists && !linked)
                fs::rename(Path(KeptPath(staging, k)), Path(targets[k]), ec);
            return undo(std::move(e));
        }
        replaced.push_back(exists);
    }
    return {};
}

// A control character: C0, DEL, or C1 in its UTF-8 form. No file of an
// update has such a name, and a line end in one would break every line
// that reports it.
bool HasControlCharacter(std::string_view name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F)
            return true;
        if (c == 0xC2 && i + 1 < name.size()) {
            const auto next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9F)
                return true;
        }
    }
    return false;
}

} // namespace

bool EntryNameIsSafe(std::string_view name)
{
    if (name.empty() || IsSeparator(name.front()) || HasControlCharacter(name))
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

namespace {

Outcome Unpack(const std::string& archivePath, const std::string& folderPath, FileMoves& moves)
{
    const std::string folder = platform::ResolveNoCase(folderPath);
    const std::string archiveFile = platform::ResolveNoCase(archivePath);
    const std::string archiveName = platform::Utf8FromPath(Path(archiveFile).filename());
    zip_error_t openError;
    zip_error_init(&openError);
    zip_source_t* source = zip_source_file_create(archiveFile.c_str(), 0, -1, &openError);
    Archive archive;
    if (source) {
        archive.za = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &openError);
        if (!archive.za)
            zip_source_free(source);
    }
    if (!archive.za) {
        const Outcome outcome = FromZipError(&openError, UnpackResult::Unreadable, archiveFile);
        zip_error_fini(&openError);
        return outcome;
    }
    zip_error_fini(&openError);
    const zip_int64_t count = zip_get_num_entries(archive.za, 0);
    if (count < 0)
        return {UnpackResult::Unreadable, {}};

    // The whole archive is checked before anything is written.
    std::vector<Planned> plan;
    std::map<std::string, std::size_t> byFoldedName;
    std::uintmax_t needed = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.za, i, 0, &st) != 0)
            return {UnpackResult::Unreadable, {}};
        std::optional<unsigned> permissions;
        if (const UnpackResult r = CheckEntry(archive.za, i, st, permissions); r != UnpackResult::Done)
            return {r, {}};
        const std::string name = EntryFileName(st.name);
        if (name.empty())
            continue;
        if (!platform::FolderCanHoldName(folder, name))
            return {UnpackResult::UnusableName, {}};
        // It would replace the archive in the middle of its own unpack.
        if (platform::NamesEqualNoCase(name, archiveName))
            return {UnpackResult::OwnName, {}};
        const auto [it, added] = byFoldedName.emplace(platform::FoldedName(name), plan.size());
        if (added)
            plan.push_back({name, i, st.size, permissions});
        else
            plan[it->second] = {plan[it->second].name, i, st.size, permissions};
    }
    for (const Planned& p : plan) {
        // An empty database would take the place of the user's logbook.
        if (p.size == 0 && RouteFile(p.name) == Destination::Database)
            return {UnpackResult::BadData, {}};
        needed += p.size;
    }
    std::error_code ec;
    if (const auto space = fs::space(Path(folder), ec); !ec) {
        // More than the whole disk can hold is a lie of the archive; more
        // than is free now may fit once room is made.
        if (space.capacity < needed)
            return {UnpackResult::BadData, {}};
        if (space.available < needed)
            return Machine(UnpackResult::NoRoom, platform::FileErrorNumber(platform::kErrDiskFull));
    }

    Staging staging;
    if (platform::FileError e = MakeStaging(folder, staging))
        return Machine(UnpackResult::WriteFailed, std::move(e));
    for (std::size_t k = 0; k < plan.size(); ++k) {
        Outcome written = WriteEntry(archive.za, plan[k], StagedPath(staging, k), archiveFile);
        if (written.result != UnpackResult::Done)
            return written;
    }

    // Every move out of staging must be possible (a folder of that name in
    // the way, a file that may not be replaced, ...) before the first is
    // made.
    platform::NoCaseResolver names;
    std::vector<std::string> targets;
    for (std::size_t k = 0; k < plan.size(); ++k) {
        targets.push_back(names.Resolve(platform::JoinPath(folder, plan[k].name)));
        if (platform::FileError e = platform::CheckMove(StagedPath(staging, k), targets.back()))
            return Machine(UnpackResult::WriteFailed, std::move(e));
    }

    // Whole on disk before any of it is seen in the folder.
    if (platform::FileError e = platform::SyncFileSystem(platform::Utf8FromPath(staging.path)))
        return Machine(UnpackResult::WriteFailed, std::move(e));
    if (platform::FileError e = MoveOutOfStaging(staging, targets, moves))
        return Machine(UnpackResult::WriteFailed, std::move(e));
    platform::SyncFolder(folder);
    return {};
}

} // namespace

bool IsMachineFailure(UnpackResult result)
{
    return result == UnpackResult::ReadFailed || result == UnpackResult::NoRoom || result == UnpackResult::WriteFailed;
}

UnpackResult UnpackArchive(const std::string& archivePath, const std::string& folderPath, FileMoves& moves,
                           platform::FileError* failure)
{
    Outcome outcome = Unpack(archivePath, folderPath, moves);
    if (failure)
        *failure = IsMachineFailure(outcome.result) ? std::move(outcome.error) : platform::FileError{};
    return outcome.result;
}

} // namespace vex::launcher
