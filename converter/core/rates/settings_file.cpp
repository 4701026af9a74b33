/*
 * Locates the settings file, reads and writes it through the platform's profile functions, and
 * words what the person is told about it. Every path is resolved without regard to case: first the
 * Tech folder, then the file in it. WriteSettings first tries without waiting and enters a
 * cancellable wait only when another program holds the file.
 */
#include "settings_file.h"

#include "case_insensitive_path.h"
#include "private_profile.h"
#include "utf8_path.h"

namespace vex {

std::string TechFolder(const ConverterState& s)
{
    // An empty program folder falls back to the current folder, ".".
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

platform::FileError WriteSettings(const ConverterState& s, Dialogs& dialogs, const std::string& section,
                                  const std::vector<platform::ProfileEntry>& entries)
{
    const std::string file = SettingsFile(s);
    // A zero wait makes this first attempt return at once when the file is held, so a free file is
    // written without any wait dialog.
    platform::FileError error =
        platform::WritePrivateProfileStrings(section, entries, file, std::chrono::milliseconds(0));
    if (!error.busy)
        return error;
    // Another program holds the file: the wait runs off the window's thread,
    // so the window goes on painting, and the person may stop it.
    dialogs.Wait(SettingsBusyText(file), [&](const std::atomic<bool>& cancel) {
        // The lambda overwrites `error`, which is returned after Wait ends; a cancel or a timeout
        // leaves the error of this last attempt.
        error = platform::WritePrivateProfileStrings(section, entries, file, platform::kProfileLockWait, &cancel);
    });
    return error;
}

std::string SettingsBusyText(const std::string& file)
{
    return "The settings file " + platform::PathForPeople(file) +
           " is in use by another program.\n\nWaiting until it is free...";
}

std::string SettingsWriteFailure(const std::string& file, const platform::FileError& error)
{
    const std::string name = "The settings file " + platform::PathForPeople(file);
    if (error.busy)
        return name + " is in use by another program.";
    // The specific cause is preferred; the general description is used only when the cause is
    // empty.
    return name + " cannot be written: " + (error.cause.empty() ? error.description : error.cause) + ".";
}

} // namespace vex
