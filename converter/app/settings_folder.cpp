#include "settings_folder.h"

#include "file_actions.h"
#include "new_file.h"
#include "user_settings_folder.h"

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
    return {(fs::path(facts.userSettings) / "vexAEROMATE").lexically_normal().string(), true};
}

bool TechWritable(const std::string& folder)
{
    return platform::FolderMayBeWritten((fs::path(folder) / "Tech").string());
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
    const fs::path tech = fs::path(folder) / "Tech";
    std::error_code ec;
    fs::create_directories(tech, ec);
    if (ec)
        return "cannot create " + tech.string() + ": " + ec.message();
    const fs::path ini = tech / kSettingsName;
    // Anything at that name, even a link to nowhere, is the user's.
    if (fs::exists(fs::symlink_status(ini, ec)))
        return {};
    std::ifstream in(deliveredIni, std::ios::binary);
    if (!in)
        return "cannot read the delivered settings file " + deliveredIni;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return "cannot read the delivered settings file " + deliveredIni;
    // Created only when the name is free, and removed again if not written
    // whole, so the user's file is never replaced nor left half-written.
    platform::NewFile copy;
    if (const platform::FileError error = copy.Create(ini.string())) {
        // Another start that made the copy at the same moment is as good.
        if (fs::exists(fs::symlink_status(ini, ec)))
            return {};
        return "cannot write " + ini.string() + ": " + error.description;
    }
    platform::FileError error = copy.Write(text.data(), text.size());
    if (!error)
        error = copy.Finish();
    if (error)
        return "cannot write " + ini.string() + ": " + error.description;
    return {};
}

std::string DeliveredSettingsFile(const std::string& programFolder)
{
    return (fs::path(programFolder) / VEX_DELIVERED_SETTINGS_DIR / kSettingsName).lexically_normal().string();
}

} // namespace vex
