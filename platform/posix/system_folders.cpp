#include "system_folders.h"

#include "user_folders.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace vex::platform {

namespace {

using posix::BaseDirectory;
using posix::Environment;
using posix::HomeFolder;
using posix::IsAbsolute;
using posix::WithoutTrailingSlashes;

// The first entry of $XDG_DATA_DIRS, the system-wide data folder.
std::string SystemDataDirectory()
{
    const std::string dirs = Environment("XDG_DATA_DIRS");
    const std::string first = dirs.substr(0, dirs.find(':'));
    return IsAbsolute(first) ? WithoutTrailingSlashes(first) : std::string("/usr/local/share");
}

// A user folder of user-dirs.dirs (XDG_DESKTOP_DIR and its kin): the line
// KEY="$HOME/..." or KEY="/...", else home + the conventional name.
std::string UserDirectory(const std::string& key, const char* conventionalName)
{
    const std::string home = HomeFolder();
    const std::string config = BaseDirectory("XDG_CONFIG_HOME", "/.config");
    if (!config.empty()) {
        std::ifstream file(config + "/user-dirs.dirs");
        std::string line;
        const std::string lead = key + "=\"";
        while (std::getline(file, line)) {
            if (line.rfind(lead, 0) != 0 || line.size() < lead.size() + 1 || line.back() != '"')
                continue;
            std::string value = line.substr(lead.size(), line.size() - lead.size() - 1);
            if (value.rfind("$HOME", 0) == 0) {
                if (home.empty())
                    return {};
                value = home + value.substr(5);
            }
            if (IsAbsolute(value))
                return WithoutTrailingSlashes(value);
        }
    }
    return home.empty() ? std::string() : home + "/" + conventionalName;
}

std::string SystemDirectory()
{
    const std::string named = Environment("VEX_SYSTEM_DIR");
    if (IsAbsolute(named))
        return WithoutTrailingSlashes(named);
    const std::string home = HomeFolder();
    if (!home.empty() && home != "/")
        return home + "/.local/lib/vexsoft";
    // No home at all: a folder of this user under the temporary folder, so
    // that the text is never empty and never the root.
    return "/tmp/vexsoft-" + std::to_string(getuid()) + "/lib";
}

std::string TempDirectory()
{
    std::string dir = Environment("TMPDIR");
    if (!IsAbsolute(dir))
        dir = "/tmp";
    dir = WithoutTrailingSlashes(dir);
    return dir == "/" ? dir : dir + "/";
}

const char* const kWindowsDirectory = "/usr";

// A sub-folder of `base`; empty when the base itself is unknown.
std::string Under(const std::string& base, const char* sub)
{
    return base.empty() ? std::string() : base + sub;
}

// The folder of a CSIDL on this system; nullopt for a CSIDL that the shell
// does not know or that has no counterpart here.
std::optional<std::string> CsidlFolder(int csidl)
{
    switch (csidl) {
    case 0:  // Desktop (virtual): its file-system folder is the user's desktop
    case 16: return UserDirectory("XDG_DESKTOP_DIR", "Desktop");
    case 2:  // Start Menu\Programs and Start Menu: the user's application entries
    case 11: return Under(BaseDirectory("XDG_DATA_HOME", "/.local/share"), "/applications");
    case 5:  return UserDirectory("XDG_DOCUMENTS_DIR", "Documents");
    case 7:  return Under(BaseDirectory("XDG_CONFIG_HOME", "/.config"), "/autostart");
    case 13: return UserDirectory("XDG_MUSIC_DIR", "Music");
    case 14: return UserDirectory("XDG_VIDEOS_DIR", "Videos");
    case 20: return std::string(kWindowsDirectory) + "/share/fonts";
    case 21: return UserDirectory("XDG_TEMPLATES_DIR", "Templates");
    case 22: // all users' Start Menu and Programs
    case 23: return SystemDataDirectory() + "/applications";
    case 24: return std::string("/etc/xdg/autostart");
    case 26: return BaseDirectory("XDG_DATA_HOME", "/.local/share");
    case 28: return BaseDirectory("XDG_STATE_HOME", "/.local/state");
    case 32: return BaseDirectory("XDG_CACHE_HOME", "/.cache");
    case 35: return SystemDataDirectory();
    case 36: return std::string(kWindowsDirectory);
    case 37: return SystemDirectory();
    case 38: return std::string("/opt");
    case 39: return UserDirectory("XDG_PICTURES_DIR", "Pictures");
    case 40: return HomeFolder();
    case 56: return std::string(kWindowsDirectory) + "/share/themes";
    default: return std::nullopt;
    }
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

unsigned FillDirectory(const std::string& text, std::string& buffer)
{
    return FillBuffer(text, buffer) ? static_cast<unsigned>(text.size()) : 0;
}

} // namespace

bool IsLibraryExport(const std::string& library, const std::string& function)
{
    if (library.empty())
        return false;
    // RTLD_NOLOAD finds a library that is already loaded (it only raises its
    // reference count, which the dlclose below gives back); otherwise the
    // library is loaded for the lookup and unloaded afterwards.
    void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return false;
    const bool found = dlsym(handle, function.c_str()) != nullptr;
    dlclose(handle);
    return found;
}

long FolderPathByCsidl(int csidl, int /*type*/, std::string& buffer)
{
    const bool create = (csidl & kCsidlFlagCreate) != 0;
    const auto folder = CsidlFolder(csidl & ~kCsidlFlagCreate);
    if (!folder || folder->empty())
        return kShellInvalidArg;
    if (!IsDirectoryPath(*folder)) {
        std::error_code ec;
        if (!create || !std::filesystem::create_directories(*folder, ec) || ec)
            return kShellFalse;
    }
    return FillBuffer(*folder, buffer) ? kShellOk : kShellInvalidArg;
}

bool SpecialFolderPathByCsidl(int csidl, long& result, std::string& buffer)
{
    const auto folder = CsidlFolder(csidl);
    if (!folder || folder->empty()) {
        result = kShellInvalidArg;
        return false;
    }
    result = kShellOk;
    return FillBuffer(*folder, buffer);
}

unsigned SystemDirectoryPath(std::string& buffer) { return FillDirectory(SystemDirectory(), buffer); }
unsigned TempDirectoryPath(std::string& buffer) { return FillDirectory(TempDirectory(), buffer); }
unsigned WindowsDirectoryPath(std::string& buffer) { return FillDirectory(kWindowsDirectory, buffer); }

bool IsDirectoryPath(const std::string& path)
{
    struct stat info{};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace vex::platform
