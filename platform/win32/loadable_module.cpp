#include "loadable_module.h"

#include "module_image_check.h"
#include "utf8_path.h"
#include "wide_text.h"

#include <windows.h>

namespace vex::platform {

namespace {

// The system's loader takes only backslashes between a path's parts.
std::wstring LoaderPath(const std::string& path) { return PathFromUtf8(path).make_preferred().wstring(); }

} // namespace

ModuleFunction LoadModuleFunction(const std::string& path, const std::string& name)
{
    ModuleFunction f;
    if (std::string problem = ModuleImageProblem(path); !problem.empty()) {
        f.error = std::move(problem);
        return f;
    }
    // Never freed: a window toolkit keeps threads and exit handlers that
    // must find its code in place until the process ends.
    HMODULE module = ::LoadLibraryW(LoaderPath(path).c_str());
    if (!module) {
        f.error = win32::ErrorText(::GetLastError());
        return f;
    }
    f.address = reinterpret_cast<void*>(::GetProcAddress(module, name.c_str()));
    if (!f.address)
        f.error = "it has no function " + name + ": " + win32::ErrorText(::GetLastError());
    return f;
}

void* ModuleExport(const std::string& path, const std::string& name)
{
    // Already loaded: this only finds it again, and adds no reference.
    HMODULE module = ::GetModuleHandleW(LoaderPath(path).c_str());
    return module ? reinterpret_cast<void*>(::GetProcAddress(module, name.c_str())) : nullptr;
}

} // namespace vex::platform
