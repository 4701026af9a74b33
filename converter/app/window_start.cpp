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
    // The program's folder is the real one (links resolved), so its ".."
    // may be taken away by the text: messages then name the plain path.
    if (!installedFolder.empty() && installedFolder != ".")
        candidates.push_back(platform::Utf8FromPath(
            (platform::PathFromUtf8(programFolder) / platform::PathFromUtf8(installedFolder) / fileName)
                .lexically_normal()));
    return candidates;
}

namespace {

// A module found and loaded, or every place looked in with what was wrong
// there.
struct FoundModule {
    std::string path;
    void* entry = nullptr;
    std::string failures; // "place: reason; place: reason"
};

FoundModule LoadWindowModule(const std::vector<std::string>& candidates)
{
    FoundModule found;
    for (const std::string& candidate : candidates) {
        std::error_code ec;
        const std::string place = platform::PathForPeople(candidate);
        if (!found.failures.empty())
            found.failures += "; ";
        if (!std::filesystem::exists(platform::PathFromUtf8(candidate), ec)) {
            found.failures += place + ": not found";
            continue;
        }
        // The first module found is the one: another one further on may be
        // of another version.
        const platform::ModuleFunction entry = platform::LoadModuleFunction(candidate, kWindowEntryName);
        if (!entry.address) {
            found.failures += place + ": " + entry.error;
            return found;
        }
        found.path = candidate;
        found.entry = entry.address;
        return found;
    }
    return found;
}

// Empty when the module at `path` belongs to this program's version; else
// what to tell the person.
std::string OtherVersionProblem(const std::string& path, const std::string& version)
{
    const auto moduleVersion = reinterpret_cast<VexWindowVersion>(platform::ModuleExport(path, kWindowVersionName));
    const char* itsVersion = moduleVersion ? moduleVersion() : nullptr;
    if (itsVersion && version == itsVersion)
        return {};
    const std::string whose = itsVersion ? "vexAEROMATE " + std::string(itsVersion) : "another build of vexAEROMATE";
    return "the window module " + platform::PathForPeople(path) + " belongs to " + whose +
           ", not to this program (vexAEROMATE " + version + ")";
}

} // namespace

int StartWindow(const std::vector<std::string>& candidates, const WindowStart& window, std::ostream& errors)
{
    const FoundModule module = LoadWindowModule(candidates);
    if (!module.entry) {
        errors << "vexAEROMATE: cannot load the window module " << module.failures << "\n";
        return 1;
    }
    if (const std::string problem = OtherVersionProblem(module.path, window.version); !problem.empty()) {
        errors << "vexAEROMATE: " << problem << "\n";
        errors.flush();
        // A module that can say so in a window does, whatever its version.
        if (const auto show =
                reinterpret_cast<VexShowStartProblem>(platform::ModuleExport(module.path, kShowStartProblemName)))
            show(problem.c_str());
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
    return reinterpret_cast<VexRunWindow>(module.entry)(&start);
}

} // namespace vex
