#pragma once

// The door between vexAEROMATE and its window module: a shared library
// loaded only when a window is wanted, so that a run without a window maps
// no window toolkit. Plain C across the door: the program and the module
// share no C++ object, nor the same copy of any library of ours.
extern "C" {

// What the program decided before it opens the window (UTF-8 texts).
struct VexWindowStart {
    int version; // kVexWindowStartVersion of the program that calls
    int argc;    // the toolkit's command line
    char** argv;
    const char* decimal; // the regional number symbols
    const char* group;
    const char* folder;       // the folder that holds Tech/
    const char* desktopName;  // the name the desktop knows the program by
    const char* startProblem; // shown once the window is up; empty for none
};

// Opens the window, runs it until it closes and returns the exit status.
typedef int (*VexRunWindow)(const VexWindowStart* start);
}

namespace vex {

inline constexpr int kVexWindowStartVersion = 2;
// The module's one export.
inline constexpr const char* kWindowEntryName = "vexAEROMATE_RunWindow";

} // namespace vex
