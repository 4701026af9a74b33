#pragma once
#include <string>

namespace vex::launcher {

// The launcher's message texts by their number in the string table.
enum class TextId : int {
    RegisteringFileDate = 1008,      // step: the file's stamp is read
    DeterminePath = 1009,            // step: the file is routed; "$\Path" stands for its path
    UnlockAttributes = 1011,         // step: the target is made writable
    RemovingFromRegister = 1012,     // step: a library is replaced in place
    CopyingDatabase = 1013,          // step: a database rotation move
    InstallError = 1018,             // error message: opening line
    FileCaption = 1019,              // error message: "File :  "
    ActionCaption = 1020,            // error message: "Action :  "
    ExtractingArchive = 1036,        // step: an archive is unpacked
    DeletingArchive = 1037,          // step: an unpacked archive is deleted
    CannotFindParameter = 1046,      // missing settings value
    ApplicationLocked = 1081,        // error 70: any other file
    ProgramLocked = 1082,            // error 70: a database or program file
    CloseApplications = 1083,        // error 70: closing paragraph
    ErrorTitle = 1100,               // title of the unpack warning
    ArchiveCannotBeExtracted = 1126, // the unpack warning
    SameNameLeft = 1200,             // warning: a file left for a newer one of the same name
    LockUnavailable = 1201,          // the single-instance lock cannot be taken
    EmptyDatabaseLeft = 1202,        // warning: an empty database is not installed
};

// The launcher's message text number `number`: the string-table entry at
// languageOffset + number (20000 + number holds the English texts). An entry
// that does not exist gives " [LL <number> ?] "; nothing is reported.
std::string ResText(int number, int languageOffset = 20000);
std::string ResText(TextId id, int languageOffset = 20000);

// `text` with its placeholder "$\Path" replaced by `path`; a text without
// the placeholder is returned as it is.
std::string WithPath(std::string text, const std::string& path);

} // namespace vex::launcher
