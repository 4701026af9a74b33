#include "loadable_module.h"

#include "module_image_check.h"

#include <dlfcn.h>

namespace vex::platform {

namespace {

// The loader's reason, without the path it starts with.
std::string LoaderError(const std::string& path, const std::string& fallback)
{
    const char* why = dlerror();
    std::string text = why ? why : fallback;
    if (text.compare(0, path.size() + 2, path + ": ") == 0)
        text.erase(0, path.size() + 2);
    return text;
}

} // namespace

ModuleFunction LoadModuleFunction(const std::string& path, const std::string& name)
{
    ModuleFunction f;
    if (std::string problem = ModuleImageProblem(path); !problem.empty()) {
        f.error = std::move(problem);
        return f;
    }
    // Never closed: a window toolkit registers exit handlers and threads that
    // must find its code in place until the process ends.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        f.error = LoaderError(path, "cannot be loaded");
        return f;
    }
    dlerror();
    f.address = dlsym(handle, name.c_str());
    if (!f.address)
        f.error = LoaderError(path, "it has no function " + name);
    return f;
}

void* ModuleExport(const std::string& path, const std::string& name)
{
    // Already loaded: this only finds it again.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!handle)
        return nullptr;
    void* address = dlsym(handle, name.c_str());
    dlclose(handle); // the count that RTLD_NOLOAD added
    return address;
}

} // namespace vex::platform
