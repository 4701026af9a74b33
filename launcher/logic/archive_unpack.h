#pragma once
#include "file_errors.h"
#include "file_moves.h"

#include <string>
#include <string_view>

namespace vex::launcher {

// Why an archive was or was not unpacked. An archive is refused for what
// it holds (the same archive is refused again, whatever the machine), or
// the machine failed it (the same archive may unpack once space, rights or
// the folder are mended).
enum class UnpackResult {
    Done,
    // Refused for what it holds.
    Unreadable,        // not an archive, or its directory is corrupt or inconsistent
    UnsafeName,        // an entry name that could reach outside the folder
    UnusableName,      // a name the folder cannot hold (too long for it)
    OwnName,           // an entry named like the archive itself
    SpecialEntry,      // a symbolic link, device or other non-file entry
    Encrypted,         // an encrypted entry
    UnsupportedMethod, // a compression method this build cannot read
    BadData,           // data that does not match its entry (size, checksum,
                       // stream), sizes no disk of this folder could hold,
                       // or an empty database
    // Failures of the machine.
    ReadFailed,        // the archive could not be read (rights, device)
    NoRoom,            // the files would not fit in the free space
    WriteFailed,       // the folder could not take the files
};

// Whether the machine, not the archive, failed the unpack.
bool IsMachineFailure(UnpackResult result);

// Unpacks every file of the zip archive `archive` into `folder`, replacing
// files of the same name (without regard to case). Entries in sub-folders
// land in `folder` itself under their file name; of several entries with
// one name the last one wins. Files get the time of unpacking as their
// modification time. A file that replaces one keeps the permissions of the
// one it replaces; a new one takes the entry's Unix permission bits when
// the archive carries them (never set-id or sticky bits), else the
// folder's default.
//
// Nothing is ever written outside `folder`: the archive is checked whole
// first, and any entry with an absolute name, a drive or stream colon, a
// ".." segment (with "/" or "\" as separators), a control character (a
// line end, ...) in its name, a link or other special
// type, encryption, a file name equal to the archive's own (it would
// replace the archive while it is read), or an empty database (".MDB")
// refuses the whole archive. The
// files are unpacked into a hidden staging folder inside `folder` and moved
// in only when every entry came out complete and intact; on refusal or
// failure nothing of the archive is left in `folder`.
UnpackResult UnpackArchive(const std::string& archive, const std::string& folder);
// The same, with the moves out of the staging folder made through `moves`;
// for a failure of the machine, `failure` (when given) receives the file
// error met.
UnpackResult UnpackArchive(const std::string& archive, const std::string& folder, FileMoves& moves,
                           platform::FileError* failure = nullptr);

// Removes staging folders left behind by an unpack that was cut off.
void RemoveStaleStaging(const std::string& folder);

// Whether an entry name is safe to unpack, and the file name it lands under
// (empty for a folder entry).
bool EntryNameIsSafe(std::string_view name);
std::string EntryFileName(std::string_view name);

} // namespace vex::launcher
