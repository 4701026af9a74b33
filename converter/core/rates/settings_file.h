#pragma once
#include "converter_state.h"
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
// writing at once take turns and lose none of each other's keys. The error
// says why a write failed or was refused (text that would break the file's
// lines, a read-only file, a full disk).
[[nodiscard]] platform::FileError WriteSettings(const ConverterState& s, const std::string& section,
                                                const std::vector<platform::ProfileEntry>& entries);

} // namespace vex
