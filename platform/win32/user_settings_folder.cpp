/*
 * Returns the user's roaming application-data folder in UTF-8, asking the shell to create it when
 * absent, or an empty string when the shell call fails.
 */
#include "user_settings_folder.h"

#include "wide_text.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

namespace vex::platform {

std::string UserSettingsFolder()
{
    wchar_t* path = nullptr;
    std::string folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &path)) && path)
        folder = win32::Utf8(path);
    ::CoTaskMemFree(path);
    return folder;
}

} // namespace vex::platform
