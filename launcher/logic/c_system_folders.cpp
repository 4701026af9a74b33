/*
 * Answers folder queries by CSIDL through one of two platform routes fixed at construction. When
 * shfolder exports SHGetFolderPathA, Path and Exists use FolderPathByCsidl with its folder-type
 * and create flags; otherwise they use SpecialFolderPathByCsidl, which takes neither. Buffers are
 * preset to kMaxPath characters and cut at their first null by TrimNull. The system, temporary and
 * Windows directory getters share DirectoryText, and Description looks a CSIDL up in a fixed
 * table.
 */
#include "c_system_folders.h"

#include "system_folders.h"

namespace vex::launcher {

namespace {

constexpr size_t kMaxPath = 260;
// Folder-type values for FolderPathByCsidl: Path sends the default type only when the caller asks
// for the default location, and Exists always sends the current one.
constexpr int kFolderTypeCurrent = 0;
constexpr int kFolderTypeDefault = 1;

// One row per listed CSIDL; Description joins its text and scope into one string.
struct DescriptionRow {
    int csidl;
    const char* text;
    const char* scope;
};

constexpr const char* kVirtual = " (virtual)";
constexpr const char* kCurrentUser = " (current user)";
constexpr const char* kAllUsers = " (all users)";
constexpr const char* kSystem = " (system)";
constexpr const char* kNone = "";

// The lookup is a linear scan, and numbers absent here (15, 50 to 52, 60) give "{unknown
// constant}". The last row's scope carries the rest of a sentence, so its description reads as one
// sentence.
constexpr DescriptionRow kDescriptions[] = {
    {0, "Desktop", kVirtual},
    {1, "Internet Explorer", kVirtual},
    {2, "\\Start Menu\\Programs", kCurrentUser},
    {3, "My Computer\\Control Panel", kVirtual},
    {4, "My Computer\\Printers", kVirtual},
    {5, "\\My Documents", kCurrentUser},
    {6, "\\Favorites", kCurrentUser},
    {7, "\\Start Menu\\Programs\\Startup", kCurrentUser},
    {8, "\\Recent", kCurrentUser},
    {9, "\\SendTo", kCurrentUser},
    {10, "Recycle Bin", kVirtual},
    {11, "\\Start Menu", kCurrentUser},
    {12, "My Documents", kVirtual},
    {13, "\\My Documents\\My Music", kCurrentUser},
    {14, "\\My Documents\\My Video", kCurrentUser},
    {16, "\\Desktop", kCurrentUser},
    {17, "My Computer", kVirtual},
    {18, "Network Neighborhood", kVirtual},
    {19, "\\NetHood", kCurrentUser},
    {20, "C:\\Windows\\Fonts", kSystem},
    {21, "\\Templates", kCurrentUser},
    {22, "\\Start Menu", kAllUsers},
    {23, "\\Start Menu\\Programs", kAllUsers},
    {24, "\\Start Menu\\Programs\\Startup", kAllUsers},
    {25, "\\Desktop", kAllUsers},
    {26, "\\Application Data", kCurrentUser},
    {27, "\\PrintHood", kCurrentUser},
    {28, "\\Local Settings\\Application Data", kCurrentUser},
    {29, "Nonlocalized Startup group", kCurrentUser},
    {30, "Nonlocalized Startup group", kAllUsers},
    {31, "\\Favorites", kAllUsers},
    {32, "\\Temporary Internet Files", kCurrentUser},
    {33, "\\Cookies", kCurrentUser},
    {34, "\\Local Settings\\History", kCurrentUser},
    {35, "\\Application Data", kAllUsers},
    {36, "C:\\Windows", kSystem},
    {37, "C:\\Windows\\System", kSystem},
    {38, "C:\\Program Files", kSystem},
    {39, "\\My Documents\\My Pictures", kCurrentUser},
    {40, "\\{username}", kCurrentUser},
    {41, "x86 system directory on RISC", kNone},
    {42, "x86 Program Files folder on RISC", kNone},
    {43, "C:\\Program Files\\Common", kSystem},
    {44, "x86 Program Files Common folder on RISC", kNone},
    {45, "\\Templates", kAllUsers},
    {46, "\\Documents", kAllUsers},
    {47, "\\Start Menu\\Programs\\Administrative Tools", kAllUsers},
    {48, "\\Start Menu\\Programs\\Administrative Tools", kCurrentUser},
    {49, "Network and Dial-up Connections", kNone},
    {53, "\\Documents\\My Music", kAllUsers},
    {54, "\\Documents\\My Pictures", kAllUsers},
    {55, "\\Documents\\My Video", kAllUsers},
    {56, "C:\\Windows\\Resources", kSystem},
    {57, "C:\\Windows\\Resources\\{LCID}", kSystem},
    {58, "Links to OEM specific apps", kAllUsers},
    {59, "\\Local Settings\\Application Data\\Microsoft\\CD Burning", kCurrentUser},
    {61, "Computers Near Me", kVirtual},
    {0x8000, "Combine with any other CSIDL to force ", "the creation of the associated folder."},
};

// A directory call's answer: the first n characters of its buffer.
std::string DirectoryText(unsigned (*call)(std::string&))
{
    // An answer of 0 counts as failure and gives empty text; otherwise the first n characters are
    // kept. An n larger than the buffer keeps the whole buffer.
    std::string buffer(kMaxPath, '\0');
    const unsigned n = call(buffer);
    return n == 0 ? std::string() : buffer.substr(0, n);
}

} // namespace

CSystemFolders::CSystemFolders()
    : enhanced_(platform::IsLibraryExport("shfolder", "SHGetFolderPathA"))
{
}

bool CSystemFolders::Exists(int csidl) const
{
    if (enhanced_) {
        std::string buffer(kMaxPath, ' ');
        // Only the call's success matters here; the path it writes is thrown away.
        return platform::FolderPathByCsidl(csidl, kFolderTypeCurrent, buffer) == platform::kShellOk;
    }
    // On the other route, the folder counts as existing when the path found by Path is a
    // directory.
    return platform::IsDirectoryPath(Path(csidl, true, false));
}

std::string CSystemFolders::Path(int csidl, bool defaultLocation, bool forceCreation) const
{
    std::string buffer(kMaxPath, ' ');
    if (enhanced_) {
        // forceCreation ORs the platform's create flag into the CSIDL; the plain number still
        // picks the folder.
        const int folder = forceCreation ? (csidl | platform::kCsidlFlagCreate) : csidl;
        const int type = defaultLocation ? kFolderTypeDefault : kFolderTypeCurrent;
        if (platform::FolderPathByCsidl(folder, type, buffer) == platform::kShellOk)
            return TrimNull(buffer);
        return {};
    }
    long result = 0;
    // Success needs both a true return and a result of kShellOk; defaultLocation and forceCreation
    // play no part on this route.
    if (platform::SpecialFolderPathByCsidl(csidl, result, buffer) && result == platform::kShellOk)
        return TrimNull(buffer);
    return {};
}

// Each getter hands its platform call to DirectoryText, so a call that answers 0 gives empty text.
std::string CSystemFolders::SysDir() const { return DirectoryText(platform::SystemDirectoryPath); }
std::string CSystemFolders::TmpDir() const { return DirectoryText(platform::TempDirectoryPath); }
std::string CSystemFolders::WinDir() const { return DirectoryText(platform::WindowsDirectoryPath); }

std::string CSystemFolders::Description(int csidl)
{
    for (const auto& row : kDescriptions) {
        // Numbers in the table are distinct, so at most one row matches; 26 gives "\Application
        // Data (current user)".
        if (row.csidl == csidl)
            return std::string(row.text) + row.scope;
    }
    return "{unknown constant}";
}

std::string CSystemFolders::TrimNull(const std::string& strZ)
{
    const auto end = strZ.find('\0');
    // "abc\0  " gives "abc". A buffer with no null comes back whole, trailing preset spaces
    // included.
    return end == std::string::npos ? strZ : strZ.substr(0, end);
}

} // namespace vex::launcher
