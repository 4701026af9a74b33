#pragma once
#include "converter_state.h"
#include "dialogs.h"
#include "private_profile.h"

#include <string>
#include <vector>

namespace vex {

// The converter's Tech folder: the folder that holds the program + "/Tech",
// found without regard to case.
std::string TechFolder(const ConverterState& s);

// The converter's settings file, Tech/vexAEROMATE.ini.
std::string SettingsFile(const ConverterState& s);

// One key of the settings file: at most 254 characters, empty when the
// file, the section or the key is missing.
std::string ReadSetting(const ConverterState& s, const std::string& section, const std::string& key);

// Writes keys of one section of the settings file in one step: the file
// then holds all of them, or, on an error, is as it was. Two converters
// writing at once take turns and lose none of each other's keys. While
// another program holds the file, the write waits for it through
// `dialogs.Wait` (the window keeps painting, and after a moment says what it
// waits for and offers Cancel), at most kProfileLockWait. The error says
// why a write failed or was refused (SettingsWriteFailure).
[[nodiscard]] platform::FileError WriteSettings(const ConverterState& s, Dialogs& dialogs, const std::string& section,
                                                const std::vector<platform::ProfileEntry>& entries);

// What the wait for a busy settings file `file` shows.
std::string SettingsBusyText(const std::string& file);

// A failed write of the settings file `file`, for people: the file and the
// cause ("The settings file /x/Tech/vexAEROMATE.ini is in use by another
// program.", "... cannot be written: the folder /x/Tech is read-only.").
std::string SettingsWriteFailure(const std::string& file, const platform::FileError& error);

} // namespace vex
