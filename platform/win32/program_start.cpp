#include "program_start.h"

#include "wide_text.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace vex::platform {

// main()'s narrow arguments are in the ANSI code page and lose every
// character outside it: the wide command line, split by the system's own
// rule, keeps them all.
std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr)
        return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(win32::Utf8(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

// The C runtime writes LF as CR LF on text streams; the headless transcripts
// are compared byte for byte with their golden files, which hold LF.
void UseBinaryStandardStreams()
{
    (void)::_setmode(::_fileno(stdin), _O_BINARY);
    (void)::_setmode(::_fileno(stdout), _O_BINARY);
    (void)::_setmode(::_fileno(stderr), _O_BINARY);
}

} // namespace vex::platform
