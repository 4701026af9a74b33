#pragma once
#include <string>

namespace vex::launcher {

// Special folders by their CSIDL number (the shell's folder identifiers), the
// system, temporary and Windows directories, and a description of each CSIDL.
// Failures give an empty text or false; nothing is shown or thrown.
class CSystemFolders {
public:
    // Enhanced is decided here, once: whether "shfolder" exports
    // "SHGetFolderPathA" (never on POSIX, where the item-list route answers).
    CSystemFolders();
    // Same object with the route chosen by the caller; lets both routes be
    // exercised where only one exists.
    explicit CSystemFolders(bool enhanced) : enhanced_(enhanced) {}

    bool Enhanced() const { return enhanced_; }
    // The folder is available.
    bool Exists(int csidl) const;
    // The folder's path without trailing null characters, or empty.
    // `defaultLocation` asks for the folder's default (not redirected)
    // location and `forceCreation` creates it when missing; both act on the
    // enhanced route only.
    std::string Path(int csidl, bool defaultLocation, bool forceCreation) const;
    std::string SysDir() const;
    // With its trailing separator.
    std::string TmpDir() const;
    std::string WinDir() const;
    // "Desktop (virtual)", ..., "{unknown constant}" for a CSIDL not listed.
    static std::string Description(int csidl);

    // The part of `strZ` before its first null character, all of it when it
    // has none.
    static std::string TrimNull(const std::string& strZ);

private:
    bool enhanced_;
};

} // namespace vex::launcher
