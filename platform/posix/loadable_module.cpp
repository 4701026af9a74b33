#include "loadable_module.h"

#include <dlfcn.h>

namespace vex::platform {

ModuleFunction LoadModuleFunction(const std::string& path, const std::string& name)
{
    ModuleFunction f;
    // Never closed: a window toolkit registers exit handlers and threads that
    // must find its code in place until the process ends.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        const char* why = dlerror();
        f.error = why ? why : "cannot load " + path;
        return f;
    }
    dlerror();
    f.address = dlsym(handle, name.c_str());
    if (!f.address) {
        const char* why = dlerror();
        f.error = why ? why : name + " not found in " + path;
    }
    return f;
}

} // namespace vex::platform
