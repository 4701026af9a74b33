#pragma once
#include "converter_state.h"

#include <string>

namespace vex {

// The converter's Tech folder: the folder that holds the program + "/Tech",
// found without regard to case.
std::string TechFolder(const ConverterState& s);

// The converter's settings file, Tech/vexAEROMATE.ini.
std::string SettingsFile(const ConverterState& s);

// One key of the settings file: at most 254 characters, empty when the
// file, the section or the key is missing.
std::string ReadSetting(const ConverterState& s, const std::string& section, const std::string& key);

// Writes one key of the settings file. A write that fails or is refused
// (text that would break the file's lines) leaves the file as it was and
// nobody is told: every caller carries on with the values it has.
void WriteSetting(const ConverterState& s, const std::string& section, const std::string& key,
                  const std::string& value);

} // namespace vex
