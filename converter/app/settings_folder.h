#pragma once
#include <string>

namespace vex {

// What decides where the converter keeps Tech/vexAEROMATE.ini and its saved
// rate pages.
struct SettingsFacts {
    std::string folderOption;         // --folder DIR; empty when not given
    std::string programFolder;        // the folder of the running program
    bool programTechWritable = false; // programFolder/Tech exists and may be written
    std::string userSettings;         // the user's settings folder (platform::UserSettingsFolder)
};

struct SettingsFolder {
    std::string folder;   // the folder that holds Tech/
    bool perUser = false; // the user's own folder of an installed copy
};

// --folder wins; else a program folder whose Tech/ may be written (a portable
// copy, or the build folder); else, for an installed copy, vexAEROMATE/ in
// the user's settings folder ($XDG_CONFIG_HOME or ~/.config on POSIX,
// %APPDATA% on Windows).
SettingsFolder ChooseSettingsFolder(const SettingsFacts& facts);

// The facts of this run: the environment, the user's home folder and the
// program folder's Tech/ as found on disk.
SettingsFacts GatherSettingsFacts(const std::string& folderOption, const std::string& programFolder);

// Whether `folder`/Tech is a folder that this process may write.
bool TechWritable(const std::string& folder);

// Makes a per-user settings folder ready: creates `folder`/Tech and, when
// it holds no settings file yet, puts a copy of the delivered one there
// (`deliveredIni`, installed read-only with the program). An existing file
// is never replaced, and the copy appears whole or not at all, also when
// the start is killed during it. Returns an empty text, or what went wrong.
std::string PreparePerUserFolder(const std::string& folder, const std::string& deliveredIni);

// The delivered settings file of a program installed in `programFolder`:
// in the share/vexAEROMATE/ folder of the same installation, or, where the
// build says so (Windows), in the program folder's own Tech/.
std::string DeliveredSettingsFile(const std::string& programFolder);

} // namespace vex
