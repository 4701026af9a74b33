#include "update_install.h"

#include "archive_unpack.h"
#include "case_insensitive_path.h"
#include "file_actions.h"
#include "file_copy.h"
#include "file_stamp.h"
#include "file_time.h"
#include "folder_listing.h"
#include "hand_over.h"
#include "ini_values.h"
#include "move_checks.h"
#include "open_file_check.h"
#include "res_text.h"
#include "same_name_files.h"
#include "suite_lock.h"
#include "system_folders.h"
#include "update_check.h"
#include "update_routing.h"
#include "utf8_path.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

namespace vex::launcher {

using platform::FileError;

namespace {

// One run of the install: the state that lives for one call, and the one
// error exit every step leads to.
class Installer {
public:
    Installer(LauncherState& state, LauncherUi& ui, FileMoves& moves) : state_(state), ui_(ui), moves_(moves) {}

    void Run();

private:
    bool Install(const std::string& ini);
    bool UnpackArchives();
    bool PlaceFiles(const std::vector<std::string>& names);
    bool PlaceFile(const std::string& name, bool left);
    bool PlaceComponent(const std::string& source, const std::string& target);
    bool PlaceDatabase(const std::string& source, const std::string& target, const std::string& name);
    bool MoveDatabaseIn(const std::string& from, const std::string& installed, const std::string& backup);
    bool PlacePlainFile(const std::string& source, const std::string& target, const std::string& folder);

    // File actions that end the install through the error handler when they
    // fail. Paths are found without regard to case at the moment of use.
    bool Copy(const std::string& source, const std::string& target);
    bool CommitCopies();
    bool Move(const std::string& source, const std::string& target);
    bool Delete(const std::string& path);
    bool EnsureFolder(const std::string& folder);
    bool RefuseIfInUse(const std::string& path);
    void Handled(std::int64_t stamp) { newestStamp_ = std::max(newestStamp_, stamp); }
    // A name left for a newer one equal to it without regard to case.
    void ReportLeft(const std::string& name);
    // A database left in support because it is empty.
    void ReportEmptyDatabase(const std::string& name);
    void MakeProgramExecutable();
    // Reports the error a check found; true when it found none.
    bool Check(const FileError& error) { return !error || Fail(error); }

    std::string Resolve(const std::string& path) { return path.empty() ? path : names_.Resolve(path); }
    void Unlock(const std::string& path)
    {
        if (!path.empty())
            platform::MakeWritable(Resolve(path));
    }
    void Step(TextId message) { ui_.SetStepLabel(Text(message)); }
    std::string Text(TextId message) const { return ResText(message, state_.LanguageOffset); }
    bool Fail(const FileError& error);

    LauncherState& state_;
    LauncherUi& ui_;
    FileMoves& moves_;
    std::string base_;
    std::string support_;
    std::string systemDirectory_;
    std::string currentName_;
    bool systemFlag_ = false;
    // The stamp of the last update, read when the install starts.
    std::int64_t storedStamp_ = 0;
    // The newest stamp among the files handled: placed, left, or archives
    // unpacked or refused for what they hold.
    std::int64_t newestStamp_ = 0;
    std::set<std::string> touchedFolders_;
    // Copies are written as they come and reach their targets in batches,
    // each batch with one flush to disk.
    platform::CopyBatch copies_;
    std::vector<std::string> stagedTargets_;
    // Names found without regard to case; one search per large folder.
    platform::NoCaseResolver names_;
};

// A batch is committed when it holds this much, so the room the staged
// copies take and the work redone after an interruption stay small.
constexpr std::uint64_t kBatchBytes = 128ull << 20;
constexpr std::size_t kBatchFiles = 512;

// A file that holds no byte; false when its size cannot be read.
bool IsEmptyFile(const std::string& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(platform::PathFromUtf8(path), ec);
    return !ec && size == 0;
}

bool EarlierThan(const std::string& a, const std::string& b)
{
    const auto ta = platform::ModificationTime(a);
    const auto tb = platform::ModificationTime(b);
    return ta && tb && *ta < *tb;
}

void Installer::Run()
{
    ui_.SetBusyPointer(true);
    base_ = state_.BaseFolder;
    // No other launcher installs into this suite meanwhile, whatever
    // environment it has: the install holds the suite folder's lock, unless
    // the launcher already holds it for its whole run.
    std::optional<SuiteLock> lock;
    if (!state_.HoldsSuiteLock) {
        lock.emplace(state_.BaseFolder);
        if (lock->state() == SuiteLock::State::HeldByOther) {
            Fail(platform::FileErrorNumber(platform::kErrPermissionDenied));
            return;
        }
        if (lock->state() == SuiteLock::State::Unavailable) {
            Fail(lock->error());
            return;
        }
    }
    support_ = platform::ResolveNoCase(platform::JoinPath(base_, "support"));
    systemDirectory_ = SystemDirectory();
    const std::string ini = platform::JoinPath(base_, "tech/vexSoft.ini");
    storedStamp_ = StoredStampValue(ReadIniValue("vexSoft", "Update", ini, false, state_, ui_));
    if (Install(ini))
        ui_.SetBusyPointer(false);
}

bool Installer::Install(const std::string& ini)
{
    if (!UnpackArchives())
        return false;

    // What was just unpacked is listed now; the deleted archives are not.
    const std::vector<std::string> names = ListFolder(support_, "*.*");
    if (!PlaceFiles(names))
        return false;
    MakeProgramExecutable();

    // Display only: every name passes by once more.
    for (const std::string& name : names) {
        ui_.SetFileLabel(name + " ");
        Progress_Move(false, ui_);
    }
    ui_.SetFileLabel("");
    ui_.SetStepLabel("");
    Progress_Move(true, ui_);

    // Every placed file is on disk before the stamp says the update is in.
    for (const std::string& folder : touchedFolders_)
        if (const FileError e = platform::SyncFileSystem(folder); e && !Fail(e))
            return false;
    // The stamp moves past everything handled, refused archives included,
    // and never back: the next start finds only what is newer.
    WriteIniValue("vexSoft", "Update", std::to_string(std::max(storedStamp_, newestStamp_)), ini);
    return true;
}

bool Installer::UnpackArchives()
{
    RemoveStaleStaging(support_);
    // The pattern matches exactly the names ending in ".zip", in any case.
    const std::vector<std::string> names = ListFolder(support_, "*.zip");
    // An archive no newer than the last update's stamp was handled by it
    // (an unpacked one is gone, so it was refused for what it holds) or came
    // with an old time, which the update check does not count as new
    // either: it is tried again only once it changes.
    std::vector<bool> handledBefore(names.size());
    for (std::size_t k = 0; k < names.size(); ++k)
        handledBefore[k] = FileStamp(platform::JoinPath(support_, names[k])) <= storedStamp_;
    const std::vector<bool> left =
        LeftForNewerNamesake(support_, names, [&](std::size_t k) { return !handledBefore[k]; });

    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string& name = names[k];
        if (handledBefore[k]) {
            Progress_Move(false, ui_);
            continue;
        }
        currentName_ = name;
        ui_.SetFileLabel(name);
        const std::string archive = platform::JoinPath(support_, name);
        Handled(FileStamp(archive));
        if (left[k]) {
            ReportLeft(name);
            Progress_Move(false, ui_);
            continue;
        }
        Step(TextId::ExtractingArchive);
        FileError failure;
        const UnpackResult result = UnpackArchive(archive, support_, moves_, &failure);
        if (result == UnpackResult::Done) {
            ui_.ProcessEvents();
            Step(TextId::DeletingArchive);
            Unlock(archive);
            if (!Delete(archive))
                return false;
            touchedFolders_.insert(support_);
        } else if (IsMachineFailure(result)) {
            // The archive stays and the stamp is not written: the next
            // start tries it again.
            return Fail(failure);
        } else {
            ui_.Message(MessageIcon::Exclamation, Text(TextId::ErrorTitle), Text(TextId::ArchiveCannotBeExtracted));
        }
        Progress_Move(false, ui_);
    }
    return true;
}

bool Installer::PlaceFiles(const std::vector<std::string>& names)
{
    // Archives left in the folder are no files to place.
    const std::vector<bool> left = LeftForNewerNamesake(
        support_, names, [&](std::size_t k) { return RouteFile(names[k]) != Destination::Skip; });
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (!PlaceFile(names[k], left[k]))
            return false;
        Progress_Move(false, ui_);
    }
    return CommitCopies();
}

bool Installer::PlaceFile(const std::string& name, bool left)
{
    systemFlag_ = false;
    currentName_ = name;
    ui_.SetFileLabel(name + " ");
    // The step names the file it routes by its path.
    const std::string shownPath = platform::PathForPeople(platform::JoinPath(support_, name));
    ui_.SetStepLabel(WithPath(Text(TextId::DeterminePath), shownPath));

    const Destination destination = RouteFile(name);
    if (destination == Destination::Skip)
        return true;
    if (left) {
        Handled(FileStamp(platform::JoinPath(support_, name)));
        ReportLeft(name);
        return true;
    }
    systemFlag_ = destination == Destination::System;
    const std::string folder = DestinationFolder(destination, base_, systemDirectory_);
    // Without a known system directory nothing may land at the root.
    const std::string target = folder.empty() ? std::string() : platform::JoinPath(folder, name);
    // A copy for the same name still on its way lands first, so that this
    // one sees it as the home platform would.
    if (!target.empty() && copies_.HasTarget(Resolve(target)) && !CommitCopies())
        return false;

    Step(TextId::RegisteringFileDate);
    const std::string source = platform::JoinPath(support_, name);
    const std::int64_t stamp = FileStamp(source);
    Handled(stamp);
    // An installed database leaves support. One still there and no newer
    // than the last update was left by it for a newer namesake, which took
    // its place then; installing it now would put an older database over
    // the user's logbook and push the logbook's backup out of Lastversion.
    if (HasSuffixNoCase(name, ".MDB") && stamp <= storedStamp_)
        return true;
    // An empty database is no logbook: it would take the user's logbook's
    // place, and at the next update the place of its backup. It stays in
    // support, and its stamp counts, so it is reported once.
    if (destination == Destination::Database && IsEmptyFile(Resolve(source))) {
        ReportEmptyDatabase(name);
        return true;
    }

    if (!systemFlag_) {
        Step(TextId::UnlockAttributes);
        Unlock(target);
    }

    if (HasSuffixNoCase(name, ".DLL") || HasSuffixNoCase(name, ".OCX"))
        return PlaceComponent(source, target);
    if (HasSuffixNoCase(name, ".MDB"))
        return PlaceDatabase(source, target, name);
    return PlacePlainFile(source, target, folder);
}

bool Installer::PlaceComponent(const std::string& source, const std::string& targetPath)
{
    // New components, and any for the system directory, are left to the
    // elevated installer; the suite's own libraries are replaced here.
    const std::string target = Resolve(targetPath);
    if (target.empty() || !platform::FileExists(target)) {
        state_.NeedsElevation = true;
        return true;
    }
    if (!EarlierThan(target, source))
        return true;
    if (systemFlag_) {
        state_.NeedsElevation = true;
        return true;
    }
    Step(TextId::RemovingFromRegister);
    return Copy(source, target);
}

bool Installer::PlaceDatabase(const std::string& source, const std::string& targetPath, const std::string& name)
{
    // The installed database becomes the previous version and the new one
    // takes its place whatever its date, under the installed spelling of
    // the name. Its place is never empty, not for a moment and not after a
    // kill: the installed database is copied to Lastversion (the copy
    // replaces the previous version whole), and the new one then replaces
    // it by one rename. Every step is checked before the first is made; a
    // step that fails anyway leaves the installed database in its place.
    //
    // An empty installed database (left by an update of old) holds nothing
    // to keep: it is replaced without a rotation, so that it never takes
    // the place of the backup in Lastversion.
    const std::string lastFolder = platform::JoinPath(base_, "Lastversion");
    const std::string installed = Resolve(targetPath);
    const bool hasInstalled = platform::FileExists(installed);
    if (hasInstalled && !IsEmptyFile(installed)) {
        const std::string previous = Resolve(platform::JoinPath(lastFolder, name));
        const bool hasPrevious = platform::FileExists(previous);
        if (hasPrevious) {
            Step(TextId::UnlockAttributes);
            Unlock(previous);
            Step(TextId::CopyingDatabase);
            if (!RefuseIfInUse(previous))
                return false;
        }
        Step(TextId::UnlockAttributes);
        Unlock(installed);
        Step(TextId::CopyingDatabase);
        if (!RefuseIfInUse(installed) || !RefuseIfInUse(source) || !EnsureFolder(lastFolder))
            return false;
        // A previous version keeps its spelling; a first one takes the
        // installed database's.
        const std::string backup =
            hasPrevious ? previous
                        : platform::JoinPath(Resolve(lastFolder), installed.substr(installed.find_last_of('/') + 1));
        const std::string from = Resolve(source);
        if (!Check(platform::CheckCopy(installed, backup)) || !Check(platform::CheckMove(from, installed)))
            return false;
        if (const FileError e = moves_.Copy(installed, backup))
            return Fail(e);
        names_.Added(backup);
        touchedFolders_.insert(platform::ParentFolder(backup));
        Step(TextId::UnlockAttributes);
        Unlock(source);
        Step(TextId::CopyingDatabase);
        return RefuseIfInUse(source) && MoveDatabaseIn(from, installed, backup);
    }
    Step(TextId::UnlockAttributes);
    Unlock(source);
    Step(TextId::CopyingDatabase);
    if (!RefuseIfInUse(source) || (hasInstalled && !RefuseIfInUse(installed)) ||
        !EnsureFolder(platform::ParentFolder(targetPath)))
        return false;
    if (hasInstalled)
        platform::TakePermissionsOf(Resolve(source), installed);
    return Move(source, targetPath);
}

bool Installer::MoveDatabaseIn(const std::string& from, const std::string& installed, const std::string& backup)
{
    const std::optional<platform::FileId> before = platform::IdentifyFile(installed);
    // The new database is the user's as the old one was: same permissions.
    platform::TakePermissionsOf(from, installed);
    if (const FileError e = moves_.Move(from, installed)) {
        // A move that got as far as replacing the installed database (across
        // file systems the copy can land and the source then refuse to go)
        // puts the installed one back from its copy before it reports.
        if (platform::IdentifyFile(installed) != before)
            (void)moves_.Copy(backup, installed);
        return Fail(e);
    }
    touchedFolders_.insert(platform::ParentFolder(from));
    touchedFolders_.insert(platform::ParentFolder(installed));
    return true;
}

bool Installer::PlacePlainFile(const std::string& source, const std::string& targetPath, const std::string& folder)
{
    if (folder.empty())
        return Fail(platform::FileErrorNumber(platform::kErrPathNotFound));
    if (!EnsureFolder(folder))
        return false;
    const std::string target = Resolve(targetPath);
    if (platform::FileExists(target)) {
        if (!EarlierThan(target, source))
            return true;
        // A running program or an open file must not be swapped under it.
        if (HasSuffixNoCase(target, ".EXE") && !RefuseIfInUse(target))
            return false;
    }
    return Copy(source, target);
}

bool Installer::Copy(const std::string& source, const std::string& targetPath)
{
    const std::string target = Resolve(targetPath);
    // A replaced file keeps its permissions: a program stays executable.
    if (const FileError e = copies_.Stage(Resolve(source), target, currentName_, platform::Permissions::OfReplaced))
        return Fail(e);
    stagedTargets_.push_back(target);
    touchedFolders_.insert(platform::ParentFolder(target));
    if (copies_.Bytes() >= kBatchBytes || copies_.Count() >= kBatchFiles)
        return CommitCopies();
    return true;
}

bool Installer::CommitCopies()
{
    const platform::CopyBatch::Failure failure = copies_.Commit();
    for (const std::string& target : stagedTargets_)
        names_.Added(target);
    stagedTargets_.clear();
    if (!failure.error)
        return true;
    // Reported for the file whose copy failed.
    currentName_ = failure.label;
    ui_.SetFileLabel(failure.label + " ");
    return Fail(failure.error);
}

bool Installer::Move(const std::string& source, const std::string& targetPath)
{
    const std::string from = Resolve(source);
    const std::string target = Resolve(targetPath);
    if (const FileError e = moves_.Move(from, target))
        return Fail(e);
    names_.Added(target);
    touchedFolders_.insert(platform::ParentFolder(from));
    touchedFolders_.insert(platform::ParentFolder(target));
    return true;
}

bool Installer::Delete(const std::string& path)
{
    const std::string resolved = Resolve(path);
    if (const FileError e = platform::DeleteFile(resolved))
        return Fail(e);
    touchedFolders_.insert(platform::ParentFolder(resolved));
    return true;
}

bool Installer::EnsureFolder(const std::string& folder)
{
    const std::string resolved = Resolve(folder);
    if (platform::FolderExists(resolved))
        return true;
    // The system directory stands in for one that always exists; its
    // parents may still be missing on a fresh machine.
    const std::string parent = platform::ParentFolder(resolved);
    if (parent != resolved && parent != "." && !platform::FolderExists(parent) && !EnsureFolder(parent))
        return false;
    if (const FileError e = platform::CreateFolder(resolved))
        return Fail(e);
    names_.Added(resolved);
    touchedFolders_.insert(platform::ParentFolder(resolved));
    return true;
}

bool Installer::RefuseIfInUse(const std::string& path)
{
    if (platform::IsOpenByOtherProcess(Resolve(path)))
        return Fail(platform::FileErrorNumber(platform::kErrPermissionDenied));
    return true;
}

void Installer::ReportLeft(const std::string& name)
{
    ui_.Message(MessageIcon::Exclamation, Text(TextId::ErrorTitle), Text(TextId::SameNameLeft) + name);
}

void Installer::ReportEmptyDatabase(const std::string& name)
{
    ui_.Message(MessageIcon::Exclamation, Text(TextId::ErrorTitle), Text(TextId::EmptyDatabaseLeft) + name);
}

void Installer::MakeProgramExecutable()
{
    // Whatever the update brought, and however it was made, the program the
    // launcher starts next can be started.
    platform::MakeExecutable(platform::ResolveNoCase(platform::JoinPath(base_, kApplicationName)));
}

bool Installer::Fail(const FileError& error)
{
    // What was placed before the error stays placed.
    if (copies_.Count() > 0)
        (void)copies_.Commit();
    stagedTargets_.clear();
    MakeProgramExecutable();
    const std::string& br = state_.ParagraphBreak;
    std::string text;
    if (error.number == platform::kErrPermissionDenied) {
        const bool program = HasSuffixNoCase(currentName_, ".MDB") || HasSuffixNoCase(currentName_, ".EXE");
        text = Text(TextId::FileCaption) + ui_.FileLabel() + "\r" + "Error :  70 - " + error.description + br +
               Text(program ? TextId::ProgramLocked : TextId::ApplicationLocked) + br + Text(TextId::CloseApplications);
    } else {
        text = Text(TextId::InstallError) + br + Text(TextId::FileCaption) + ui_.FileLabel() + br + Text(TextId::ActionCaption) + ui_.StepLabel() + br +
               "Error :  " + std::to_string(error.number) + br + error.description;
    }
    ui_.SetBusyPointer(false);
    ui_.Message(MessageIcon::Critical, kProductName, text);
    ui_.SetFileLabel("");
    ui_.SetStepLabel("");
    return false;
}

} // namespace

void Update_Install(LauncherState& state, LauncherUi& ui)
{
    FileMoves moves;
    Update_Install(state, ui, moves);
}

void Update_Install(LauncherState& state, LauncherUi& ui, FileMoves& moves)
{
    Installer(state, ui, moves).Run();
}

void Progress_Move(bool total, LauncherUi& ui)
{
    if (total) {
        ui.SetProgressValue(ui.ProgressMax());
        return;
    }
    const int value = ui.ProgressValue();
    if (value < ui.ProgressMax() - 5)
        ui.SetProgressValue(value + 5);
    else
        ui.SetProgressValue(ui.ProgressMin() + 5);
}

std::string SystemDirectory()
{
    std::string buffer(255, '\0');
    const unsigned n = platform::SystemDirectoryPath(buffer);
    if (n == 0 || n > buffer.size())
        return {};
    return buffer.substr(0, n);
}

void ClearAttributes(const std::string& path)
{
    if (!path.empty())
        platform::MakeWritable(platform::ResolveNoCase(path));
}

} // namespace vex::launcher
