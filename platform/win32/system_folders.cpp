#include "system_folders.h"

#include "wide_text.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <string_view>

namespace vex::platform {

namespace {

// Virtual folders (the Control Panel, the Recycle Bin, ...) are shell
// namespaces, not folders: they have no path (some shells answer with a
// "::{GUID}" pseudo path, which no file call takes).
bool IsVirtual(int csidl)
{
    switch (csidl) {
    case 1: case 3: case 4: case 10: case 17: case 18: case 49: case 61: return true;
    default: return false;
    }
}

// The known folder of each CSIDL that names a folder of the file system.
const KNOWNFOLDERID* KnownFolder(int csidl)
{
    if (IsVirtual(csidl))
        return nullptr;
    switch (csidl) {
    case 0: // Desktop (virtual): its file-system folder is the user's desktop
    case 16: return &FOLDERID_Desktop;
    case 2: return &FOLDERID_Programs;
    case 5:
    case 12: return &FOLDERID_Documents;
    case 6:
    case 31: return &FOLDERID_Favorites;
    case 7:
    case 29: return &FOLDERID_Startup;
    case 8: return &FOLDERID_Recent;
    case 9: return &FOLDERID_SendTo;
    case 11: return &FOLDERID_StartMenu;
    case 13: return &FOLDERID_Music;
    case 14: return &FOLDERID_Videos;
    case 19: return &FOLDERID_NetHood;
    case 20: return &FOLDERID_Fonts;
    case 21: return &FOLDERID_Templates;
    case 22: return &FOLDERID_CommonStartMenu;
    case 23: return &FOLDERID_CommonPrograms;
    case 24:
    case 30: return &FOLDERID_CommonStartup;
    case 25: return &FOLDERID_PublicDesktop;
    case 26: return &FOLDERID_RoamingAppData;
    case 27: return &FOLDERID_PrintHood;
    case 28: return &FOLDERID_LocalAppData;
    case 32: return &FOLDERID_InternetCache;
    case 33: return &FOLDERID_Cookies;
    case 34: return &FOLDERID_History;
    case 35: return &FOLDERID_ProgramData;
    case 36: return &FOLDERID_Windows;
    case 37: return &FOLDERID_System;
    case 38: return &FOLDERID_ProgramFiles;
    case 39: return &FOLDERID_Pictures;
    case 40: return &FOLDERID_Profile;
    case 41: return &FOLDERID_SystemX86;
    case 42: return &FOLDERID_ProgramFilesX86;
    case 43: return &FOLDERID_ProgramFilesCommon;
    case 44: return &FOLDERID_ProgramFilesCommonX86;
    case 45: return &FOLDERID_CommonTemplates;
    case 46: return &FOLDERID_PublicDocuments;
    case 47: return &FOLDERID_CommonAdminTools;
    case 48: return &FOLDERID_AdminTools;
    case 53: return &FOLDERID_PublicMusic;
    case 54: return &FOLDERID_PublicPictures;
    case 55: return &FOLDERID_PublicVideos;
    case 56: return &FOLDERID_ResourceDir;
    case 57: return &FOLDERID_LocalizedResourcesDir;
    case 58: return &FOLDERID_CommonOEMLinks;
    case 59: return &FOLDERID_CDBurning;
    default: return nullptr;
    }
}

// The shell's answer for a known folder: its HRESULT, and the path when it
// succeeded.
HRESULT KnownFolderPath(const KNOWNFOLDERID& id, DWORD flags, std::string& path)
{
    wchar_t* text = nullptr;
    const HRESULT hr = ::SHGetKnownFolderPath(id, flags, nullptr, &text);
    if (SUCCEEDED(hr) && text != nullptr)
        path = win32::Utf8(text);
    ::CoTaskMemFree(text);
    return hr;
}

// Writes text and a null character into the buffer; false when they do not fit.
bool FillBuffer(const std::string& text, std::string& buffer)
{
    if (text.empty() || text.size() + 1 > buffer.size())
        return false;
    buffer.replace(0, text.size(), text);
    buffer[text.size()] = '\0';
    return true;
}

// A directory call's wide answer, in UTF-8 into the buffer: its length, 0
// on failure or when it does not fit.
unsigned FillDirectory(UINT (*call)(wchar_t*, UINT), std::string& buffer)
{
    wchar_t wide[MAX_PATH + 1] = {};
    const UINT n = call(wide, MAX_PATH + 1);
    if (n == 0 || n > MAX_PATH)
        return 0;
    const std::string text = win32::Utf8(std::wstring_view(wide, n));
    return FillBuffer(text, buffer) ? static_cast<unsigned>(text.size()) : 0;
}

UINT TempPath(wchar_t* buffer, UINT size) { return ::GetTempPathW(size, buffer); }

bool IsFailureNotFound(HRESULT hr)
{
    return hr == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) || hr == HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
}

} // namespace

bool IsLibraryExport(const std::string& library, const std::string& function)
{
    if (library.empty())
        return false;
    const std::wstring name = win32::Wide(library);
    // A library that is already loaded is looked up in place (and its count
    // raised, given back below). A bare name is loaded from the system
    // folder only, so that no file planted beside the program is loaded.
    HMODULE module = nullptr;
    if (!::GetModuleHandleExW(0, name.c_str(), &module)) {
        const bool bare = library.find_first_of("/\\") == std::string::npos;
        module = ::LoadLibraryExW(name.c_str(), nullptr, bare ? LOAD_LIBRARY_SEARCH_SYSTEM32 : LOAD_WITH_ALTERED_SEARCH_PATH);
    }
    if (module == nullptr)
        return false;
    const bool found = ::GetProcAddress(module, function.c_str()) != nullptr;
    ::FreeLibrary(module);
    return found;
}

long FolderPathByCsidl(int csidl, int type, std::string& buffer)
{
    const KNOWNFOLDERID* id = KnownFolder(csidl & ~kCsidlFlagCreate);
    if (id == nullptr)
        return kShellInvalidArg;
    DWORD flags = 0;
    if ((csidl & kCsidlFlagCreate) != 0)
        flags |= KF_FLAG_CREATE;
    if (type == 1)
        flags |= KF_FLAG_DEFAULT_PATH;
    std::string path;
    const HRESULT hr = KnownFolderPath(*id, flags, path);
    if (IsFailureNotFound(hr))
        return kShellFalse;
    if (FAILED(hr))
        return kShellInvalidArg;
    return FillBuffer(path, buffer) ? kShellOk : kShellInvalidArg;
}

bool SpecialFolderPathByCsidl(int csidl, long& result, std::string& buffer)
{
    const KNOWNFOLDERID* id = KnownFolder(csidl);
    std::string path;
    // The path whether or not the folder exists yet.
    if (id == nullptr || FAILED(KnownFolderPath(*id, KF_FLAG_DONT_VERIFY, path)) || path.empty()) {
        result = kShellInvalidArg;
        return false;
    }
    result = kShellOk;
    return FillBuffer(path, buffer);
}

unsigned SystemDirectoryPath(std::string& buffer) { return FillDirectory(&::GetSystemDirectoryW, buffer); }
unsigned TempDirectoryPath(std::string& buffer) { return FillDirectory(&TempPath, buffer); }
unsigned WindowsDirectoryPath(std::string& buffer) { return FillDirectory(&::GetWindowsDirectoryW, buffer); }

bool IsDirectoryPath(const std::string& path)
{
    if (path.empty())
        return false;
    const DWORD a = ::GetFileAttributesW(win32::Wide(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace vex::platform
