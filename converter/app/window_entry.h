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

// The version of vexAEROMATE that the module was built with. A program runs
// only the window module of its own version.
typedef const char* (*VexWindowVersion)(void);

// Shows `text` (UTF-8) in a message box titled vexAEROMATE, with the critical
// icon, and returns when it is closed: what keeps the window from opening,
// told to a person who started the program from a desktop menu. Its form
// stays the same in every version, so a program can call it in a module of
// another version.
typedef void (*VexShowStartProblem)(const char* text);
}

namespace vex {

inline constexpr int kVexWindowStartVersion = 2;
// The module's exports.
inline constexpr const char* kWindowEntryName = "vexAEROMATE_RunWindow";
inline constexpr const char* kWindowVersionName = "vexAEROMATE_WindowVersion";
inline constexpr const char* kShowStartProblemName = "vexAEROMATE_ShowStartProblem";

} // namespace vex
