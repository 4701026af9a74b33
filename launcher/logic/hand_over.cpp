#include "hand_over.h"

#include "base_folder.h"
#include "case_insensitive_path.h"
#include "file_actions.h"
#include "process_start.h"

namespace vex::launcher {

NextProgram ChooseNextProgram(const LauncherState& state, const std::string& ownFolder)
{
    if (state.NeedsElevation)
        return {StripTrailingBackslash(ownFolder) + "/" + kElevatedInstallerName, state.Arguments};
    return {state.BaseFolder + "/" + kApplicationName, state.Arguments};
}

std::string WindowsCommandLine(const LauncherState& state, const std::string& ownFolder)
{
    const std::string arguments = ArgumentText(state.Arguments);
    if (state.NeedsElevation)
        return "\"" + StripTrailingBackslash(ownFolder) + "\\" + kElevatedInstallerName + "\"" + arguments;
    return "\"" + state.BaseFolder + "\\" + kApplicationName + "\" " + arguments;
}

bool HandOver(const LauncherState& state, LauncherUi& ui, const std::string& ownFolder)
{
    const NextProgram next = ChooseNextProgram(state, ownFolder);
    // Found without regard to case, like every other file of the suite: the
    // update check reads "suite" when given "SUITE", so the program in it is
    // started too, and a "VexApp1.EXE" is the application.
    const std::string path = platform::ResolveNoCase(next.path);
    const platform::StartResult result = platform::StartDetached(path, next.arguments);
    if (!result.started) {
        // The system's reason, then the program looked for and, when the
        // logbook is not there at all, what the person can do about it.
        std::string text = result.error + "\r\r" + path;
        if (!state.NeedsElevation && !platform::FileExists(path))
            text += "\r\rInstall the logbook program in " + state.BaseFolder +
                    ", or start vexFLIGHTBOOK with the suite folder as its argument.";
        ui.Message(MessageIcon::Critical, kProductName, text);
    }
    return result.started;
}

} // namespace vex::launcher
