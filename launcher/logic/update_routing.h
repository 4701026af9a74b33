#pragma once
#include <string>
#include <string_view>

namespace vex::launcher {

// Where a file of an update goes, decided by the last four characters of
// its name (without regard to case).
enum class Destination {
    Program,    // BaseFolder
    Database,   // BaseFolder/Database (special handling)
    Tech,       // BaseFolder/Tech, also every name not listed
    Multimedia, // BaseFolder/Multimedia
    Fonts,      // BaseFolder/Fonts
    Help,       // BaseFolder/Help
    Library,    // BaseFolder/Library: the suite's own vex*lib.dll components
    System,     // the system directory: other components
    Skip,       // archives: not installed, no stamp
};

Destination RouteFile(std::string_view name);

// The destination folder, without a trailing separator; for System the
// system directory as given (empty when unknown).
std::string DestinationFolder(Destination d, const std::string& baseFolder, const std::string& systemDirectory);

// The last four characters of `name` (all of it when shorter) equal
// `suffix` without regard to case.
bool HasSuffixNoCase(std::string_view name, std::string_view suffix);

} // namespace vex::launcher
