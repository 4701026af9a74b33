/*
 * Reads, reports and writes single values of settings files through the platform's private-profile
 * calls, resolving each file path without regard to case first. ReadIniValue passes an empty
 * result on to ReportMissingIniValue only when the caller asks for it.
 */
#include "ini_values.h"

#include "case_insensitive_path.h"
#include "file_actions.h"
#include "private_profile.h"
#include "res_text.h"

namespace vex::launcher {

std::string ReadIniValue(const std::string& section, const std::string& key, const std::string& file,
                         bool reportMissing, const LauncherState& state, LauncherUi& ui)
{
    // The reader already stops at the buffer's 254 characters.
    std::string value = platform::ReadPrivateProfileString(section, key, platform::ResolveNoCase(file));
    // An empty value counts as missing, so a key that is present but set to "" is reported too.
    if (value.empty() && reportMissing)
        ReportMissingIniValue(section, key, file, state, ui);
    return value;
}

void ReportMissingIniValue(const std::string& section, const std::string& key, const std::string& file,
                           const LauncherState& state, LauncherUi& ui)
{
    // The text is "[section] - key= ?", the paragraph break, then the looked-up text and the file
    // as given, not the resolved path.
    ui.Message(MessageIcon::Critical, kProductName,
               "[" + section + "] - " + key + "= ?" + state.ParagraphBreak +
                   ResText(TextId::CannotFindParameter, state.LanguageOffset) + file + " !");
}

void WriteIniValue(const std::string& section, const std::string& key, const std::string& value,
                   const std::string& file)
{
    const std::string path = platform::ResolveNoCase(file);
    const std::string folder = platform::ParentFolder(path);
    // The folder is created first so that the profile write has a place for a new file; failures
    // of both steps are ignored.
    if (!platform::FolderExists(folder))
        (void)platform::CreateFolder(folder);
    (void)platform::WritePrivateProfileString(section, key, value, path);
}

} // namespace vex::launcher
