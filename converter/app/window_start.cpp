#include "window_start.h"

#include "loadable_module.h"
#include "utf8_path.h"
#include "window_entry.h"

#include <filesystem>
#include <iostream>

namespace vex {

std::vector<std::string> WindowModuleCandidates(const std::string& programFolder, const std::string& fileName,
                                                const std::string& installedFolder)
{
    std::vector<std::string> candidates{programFolder + "/" + fileName};
    if (!installedFolder.empty() && installedFolder != ".")
        candidates.push_back(programFolder + "/" + installedFolder + "/" + fileName);
    return candidates;
}

int StartWindow(const std::vector<std::string>& candidates, const WindowStart& window, std::ostream& errors)
{
    std::string path = candidates.empty() ? std::string() : candidates.front();
    for (const std::string& candidate : candidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(platform::PathFromUtf8(candidate), ec)) {
            path = candidate;
            break;
        }
    }
    const platform::ModuleFunction entry = platform::LoadModuleFunction(path, kWindowEntryName);
    if (!entry.address) {
        errors << "vexAEROMATE: cannot load the window module " << path << ": " << entry.error << "\n";
        return 1;
    }
    // The module has its own copy of the C++ library: what this side buffered
    // goes out first.
    std::cout.flush();
    errors.flush();
    // Qt must not see our own options.
    char* argv[] = {const_cast<char*>(window.program), nullptr};
    const VexWindowStart start{kVexWindowStartVersion,
                               1,
                               argv,
                               window.regional.decimal.c_str(),
                               window.regional.group.c_str(),
                               window.folder.c_str(),
                               window.desktopName.c_str(),
                               window.startProblem.c_str()};
    return reinterpret_cast<VexRunWindow>(entry.address)(&start);
}

} // namespace vex
