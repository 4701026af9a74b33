#pragma once
#include <string>
#include <vector>

namespace vex::launcher {

// Process-wide state of the launcher: one object, made by main() and passed
// to whatever needs it; it lives until the program ends.
struct LauncherState {
    // The launcher's own arguments exactly as it received them (without the
    // program name). Passed on unchanged to the program it starts. Where a
    // program receives one command-line text (Windows) it is the one element.
    std::vector<std::string> Arguments;
    // The suite folder every other path is built on, without a trailing
    // separator. Set once by SetBaseFolder.
    std::string BaseFolder;
    // Set by the update install when a component can only be placed by the
    // elevated installer; decides which program the hand-over starts.
    bool NeedsElevation = false;
    // This process holds the suite folder's own lock for its whole run
    // (taken at start-up); otherwise the update install takes it for itself.
    bool HoldsSuiteLock = false;
    // Added to every message number before the string-table lookup.
    int LanguageOffset = 20000;
    // Between the paragraphs of every message the launcher builds itself.
    std::string ParagraphBreak = "\r\r";
};

// The launcher's product name, as its version resource gives it.
inline constexpr const char* kProductName = "vexFLIGHTBOOK";

} // namespace vex::launcher
