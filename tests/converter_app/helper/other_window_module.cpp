// A window module of another build of vexAEROMATE: the program must not run
// it. Built twice: as a module of another version, which can show a message
// box (here: prints what it would show), and as one of an older build
// without either export.
#include "window_entry.h"

#include <cstdio>

extern "C" int vexAEROMATE_RunWindow(const VexWindowStart*)
{
    std::puts("the window of another build ran");
    return 0;
}

#ifdef VEX_OTHER_VERSION
extern "C" const char* vexAEROMATE_WindowVersion()
{
    return VEX_OTHER_VERSION;
}

extern "C" void vexAEROMATE_ShowStartProblem(const char* text)
{
    std::printf("message box: %s\n", text);
}
#endif
