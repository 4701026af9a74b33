#include "settings_file.h"

#include "case_insensitive_path.h"
#include "private_profile.h"

namespace vex {

std::string TechFolder(const ConverterState& s)
{
    return platform::ResolveNoCase(platform::JoinPath(s.folder.empty() ? "." : s.folder, "Tech"));
}

std::string SettingsFile(const ConverterState& s)
{
    return platform::ResolveNoCase(platform::JoinPath(TechFolder(s), "vexAEROMATE.ini"));
}

std::string ReadSetting(const ConverterState& s, const std::string& section, const std::string& key)
{
    return platform::ReadPrivateProfileString(section, key, SettingsFile(s));
}

platform::FileError WriteSettings(const ConverterState& s, const std::string& section,
                                  const std::vector<platform::ProfileEntry>& entries)
{
    return platform::WritePrivateProfileStrings(section, entries, SettingsFile(s));
}

} // namespace vex
