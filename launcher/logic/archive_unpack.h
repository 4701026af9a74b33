#pragma once
#include "file_moves.h"

#include <string>
#include <string_view>

namespace vex::launcher {

// Why an archive was or was not unpacked.
enum class UnpackResult {
    Done,
    Unreadable,        // not an archive, or its directory is corrupt or inconsistent
    UnsafeName,        // an entry name that could reach outside the folder
    UnusableName,      // a name the folder cannot hold (too long for it)
    SpecialEntry,      // a symbolic link, device or other non-file entry
    Encrypted,         // an encrypted entry
    UnsupportedMethod, // a compression method this build cannot read
    BadData,           // data that does not match its entry (size, checksum, stream)
    NoRoom,            // the files would not fit on the disk
    WriteFailed,       // the folder could not take the files
};

// Unpacks every file of the zip archive `archive` into `folder`, replacing
// files of the same name (without regard to case). Entries in sub-folders
// land in `folder` itself under their file name; of several entries with
// one name the last one wins. Files get the time of unpacking as their
// modification time.
//
// Nothing is ever written outside `folder`: the archive is checked whole
// first, and any entry with an absolute name, a drive or stream colon, a
// ".." segment (with "/" or "\" as separators), a link or other special
// type, or encryption refuses the whole archive. The files are unpacked
// into a hidden staging folder inside `folder` and moved in only when every
// entry came out complete and intact; on refusal or failure nothing of the
// archive is left in `folder`.
UnpackResult UnpackArchive(const std::string& archive, const std::string& folder);
// The same, with the moves out of the staging folder made through `moves`.
UnpackResult UnpackArchive(const std::string& archive, const std::string& folder, FileMoves& moves);

// Removes staging folders left behind by an unpack that was cut off.
void RemoveStaleStaging(const std::string& folder);

// Whether an entry name is safe to unpack, and the file name it lands under
// (empty for a folder entry).
bool EntryNameIsSafe(std::string_view name);
std::string EntryFileName(std::string_view name);

} // namespace vex::launcher
