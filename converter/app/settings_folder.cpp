#include "settings_folder.h"

#include "atomic_file.h"
#include "file_lock.h"
#include "private_profile.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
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

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
        return user->pw_dir;
    return {};
}

} // namespace

SettingsFolder ChooseSettingsFolder(const SettingsFacts& facts)
{
    if (!facts.folderOption.empty())
        return {facts.folderOption, false};
    if (facts.programTechWritable)
        return {facts.programFolder, false};
    // Only an absolute XDG_CONFIG_HOME counts; a relative one is ignored.
    const fs::path config =
        !facts.xdgConfigHome.empty() && facts.xdgConfigHome.front() == '/' ? fs::path(facts.xdgConfigHome)
                                                                            : fs::path(facts.home) / ".config";
    return {(config / "vexAEROMATE").lexically_normal().string(), true};
}

bool TechWritable(const std::string& folder)
{
    const std::string tech = (fs::path(folder) / "Tech").string();
    std::error_code ec;
    return fs::is_directory(tech, ec) && ::access(tech.c_str(), W_OK | X_OK) == 0;
}

SettingsFacts GatherSettingsFacts(const std::string& folderOption, const std::string& programFolder)
{
    SettingsFacts facts;
    facts.folderOption = folderOption;
    facts.programFolder = programFolder;
    facts.programTechWritable = folderOption.empty() && TechWritable(programFolder);
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"))
        facts.xdgConfigHome = xdg;
    facts.home = HomeFolder();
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
    // The copy appears whole under its name or not at all, and never
    // replaces a file there: a kill during the copy leaves no empty file
    // that would then count as the user's. Other writers of the file wait,
    // and the temporary file of a killed copy is removed meanwhile.
    platform::FileWriteLock lock(ini.string());
    platform::FileError error = lock.Acquire(platform::kProfileLockWait);
    if (!error) {
        platform::RemoveWriteLeftovers(ini.string());
        error = platform::CreateFileAtomically(ini.string(), text);
    }
    // Another start that made the copy at the same moment is as good.
    if (error && fs::exists(fs::symlink_status(ini, ec)))
        return {};
    if (error)
        return "cannot write " + ini.string() + ": " + error.description;
    return {};
}

std::string DeliveredSettingsFile(const std::string& programFolder)
{
    return (fs::path(programFolder) / VEX_DELIVERED_SETTINGS_DIR / kSettingsName).lexically_normal().string();
}

} // namespace vex
