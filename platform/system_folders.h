#pragma once
#include <string>

// Special folders by CSIDL number, the system / temporary / Windows
// directories and library export lookup, shaped after the shell and kernel
// calls they stand in for. Each call fills a caller's buffer the way the
// system call does (text followed by a null character) so that callers keep
// the buffer handling of the originals.
//
// On POSIX the CSIDLs are answered from a table that maps each one to the
// matching per-user or system folder of the XDG conventions; a CSIDL with no
// counterpart there (virtual folders, Favorites, Cookies, ...) has no path.
namespace vex::platform {

inline constexpr int kCsidlFlagCreate = 0x8000;
inline constexpr long kShellOk = 0;
inline constexpr long kShellFalse = 1;                               // folder does not exist
inline constexpr long kShellInvalidArg = static_cast<long>(0x80070057); // unknown / no path

// Whether `library` exports `function`. A library that is already loaded is
// looked up in place and left loaded; one that this call loads is unloaded
// again before returning. A library that cannot be loaded gives false.
bool IsLibraryExport(const std::string& library, const std::string& function);

// The folder-path call (type 1 = the folder's default location, 0 = its
// current location; the same on POSIX). `csidl` may carry kCsidlFlagCreate,
// which creates a missing folder. On kShellOk the buffer holds the path and a
// null character; a path that does not fit the buffer is a failure.
long FolderPathByCsidl(int csidl, int type, std::string& buffer);

// The item-list route: resolves the CSIDL (`result` kShellInvalidArg for one
// that the shell does not know or that has no folder on this system) and
// converts it into a path in the buffer. True when the buffer holds a path
// and a null character. The path is given whether or not the folder exists
// yet: per-user folders are defined by convention and made on first use.
bool SpecialFolderPathByCsidl(int csidl, long& result, std::string& buffer);

// System, temporary and Windows directories: the length of the text written
// into the buffer (followed by a null character), 0 on failure or when the
// text does not fit.
//   system directory:  $VEX_SYSTEM_DIR when it names an absolute folder, else
//                      ~/.local/lib/vexsoft (the folder for components shared
//                      by the suite's programs); never empty.
//   temporary folder:  $TMPDIR when absolute, else /tmp, with a trailing "/".
//   Windows directory: /usr, the folder holding the operating system's own
//                      programs and data.
unsigned SystemDirectoryPath(std::string& buffer);
unsigned TempDirectoryPath(std::string& buffer);
unsigned WindowsDirectoryPath(std::string& buffer);

// True when `path` names an existing directory (false for an empty text and
// when it cannot be read).
bool IsDirectoryPath(const std::string& path);

} // namespace vex::platform
