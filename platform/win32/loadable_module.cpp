#include "loadable_module.h"

#include "utf8_path.h"
#include "wide_text.h"

#include <windows.h>

namespace vex::platform {

ModuleFunction LoadModuleFunction(const std::string& path, const std::string& name)
{
    ModuleFunction f;
    // Never freed: a window toolkit keeps threads and exit handlers that
    // must find its code in place until the process ends.
    // The system's loader takes only backslashes between a path's parts.
    HMODULE module = ::LoadLibraryW(PathFromUtf8(path).make_preferred().c_str());
    if (!module) {
        f.error = path + ": " + win32::ErrorText(::GetLastError());
        return f;
    }
    f.address = reinterpret_cast<void*>(::GetProcAddress(module, name.c_str()));
    if (!f.address)
        f.error = name + " not found in " + path + ": " + win32::ErrorText(::GetLastError());
    return f;
}

} // namespace vex::platform
