#include "settings_folder.h"

#include "atomic_file.h"
#include "file_actions.h"
#include "file_lock.h"
#include "private_profile.h"
#include "user_settings_folder.h"
#include "utf8_path.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace vex {

namespace {

const char* const kSettingsName = "vexAEROMATE.ini";

// Set by the build: the path from the installed program's folder to the
// folder that holds the delivered settings file ("../share/vexAEROMATE").
#ifndef VEX_DELIVERED_SETTINGS_DIR
#define VEX_DELIVERED_SETTINGS_DIR "../share/vexAEROMATE"
#endif

} // namespace

SettingsFolder ChooseSettingsFolder(const SettingsFacts& facts)
{
    if (!facts.folderOption.empty())
        return {facts.folderOption, false};
    if (facts.programTechWritable)
        return {facts.programFolder, false};
    return {platform::Utf8FromPath((platform::PathFromUtf8(facts.userSettings) / "vexAEROMATE").lexically_normal()), true};
}

bool TechWritable(const std::string& folder)
{
    return platform::FolderMayBeWritten(platform::Utf8FromPath(platform::PathFromUtf8(folder) / "Tech"));
}

SettingsFacts GatherSettingsFacts(const std::string& folderOption, const std::string& programFolder)
{
    SettingsFacts facts;
    facts.folderOption = folderOption;
    facts.programFolder = programFolder;
    facts.programTechWritable = folderOption.empty() && TechWritable(programFolder);
    facts.userSettings = platform::UserSettingsFolder();
    return facts;
}

std::string PreparePerUserFolder(const std::string& folder, const std::string& deliveredIni)
{
    const fs::path tech = platform::PathFromUtf8(folder) / "Tech";
    std::error_code ec;
    fs::create_directories(tech, ec);
    if (ec)
        return "cannot create " + platform::Utf8FromPath(tech) + ": " + ec.message();
    const fs::path ini = tech / kSettingsName;
    const std::string iniName = platform::Utf8FromPath(ini);
    // Anything at that name, even a link to nowhere, is the user's.
    if (fs::exists(fs::symlink_status(ini, ec)))
        return {};
    std::ifstream in(platform::PathFromUtf8(deliveredIni), std::ios::binary);
    if (!in)
        return "cannot read the delivered settings file " + deliveredIni;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return "cannot read the delivered settings file " + deliveredIni;
    // The copy appears whole under its name or not at all, and never
    // replaces a file there: a kill during the copy leaves no empty file
    // that would then count as the user's. Other writers of the file wait,
    // and the temporary file of a killed copy is removed meanwhile.
    platform::FileWriteLock lock(iniName);
    platform::FileError error = lock.Acquire(platform::kProfileLockWait);
    if (!error) {
        platform::RemoveWriteLeftovers(iniName);
        error = platform::CreateFileAtomically(iniName, text);
    }
    // Another start that made the copy at the same moment is as good.
    if (error && fs::exists(fs::symlink_status(ini, ec)))
        return {};
    if (error)
        return "cannot write " + iniName + ": " + (error.cause.empty() ? error.description : error.cause);
    return {};
}

std::string DeliveredSettingsFile(const std::string& programFolder)
{
    return platform::Utf8FromPath((platform::PathFromUtf8(programFolder) / VEX_DELIVERED_SETTINGS_DIR / kSettingsName).lexically_normal());
}

} // namespace vex
