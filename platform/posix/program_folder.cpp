#include "program_folder.h"

#include "program_folder_lookup.h"

#include <sys/auxv.h>

#include <filesystem>
#include <system_error>

namespace vex::platform {

namespace posix {

std::optional<std::string> ProgramFolderFrom(const std::string& selfLink, const char* startName)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink(selfLink, ec);
    if (!ec && exe.is_absolute())
        return exe.parent_path().string();
    // Without /proc (a chroot, a small sandbox): the name the program was
    // started by. The kernel opened that very name, relative ones from the
    // current folder of that moment, which no one has changed since.
    if (!startName || !*startName)
        return std::nullopt;
    const fs::path file = fs::canonical(startName, ec);
    if (ec || !fs::is_regular_file(file, ec))
        return std::nullopt;
    return file.parent_path().string();
}

} // namespace posix

std::optional<std::string> FindProgramFolder()
{
    return posix::ProgramFolderFrom("/proc/self/exe", reinterpret_cast<const char*>(::getauxval(AT_EXECFN)));
}

} // namespace vex::platform
