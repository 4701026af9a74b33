#include "curl_library.h"

#include <dlfcn.h>

namespace vex::platform {
namespace {

template <typename F>
bool Bind(void* handle, const char* name, F& into)
{
    into = reinterpret_cast<F>(dlsym(handle, name));
    return into != nullptr;
}

} // namespace

// The transfer library is loaded on the first fetch, not at program start:
// only the rate download needs it, and loading it with its dependencies
// would add milliseconds to every start of the converter.
const CurlLibrary& Curl()
{
    static const CurlLibrary lib = [] {
        CurlLibrary l;
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            handle = dlopen("libcurl.so", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return l;
        const bool all = Bind(handle, "curl_global_init", l.global_init) &&
                         Bind(handle, "curl_easy_init", l.easy_init) &&
                         Bind(handle, "curl_easy_setopt", l.easy_setopt) &&
                         Bind(handle, "curl_easy_getinfo", l.easy_getinfo) &&
                         Bind(handle, "curl_easy_cleanup", l.easy_cleanup) &&
                         Bind(handle, "curl_easy_strerror", l.easy_strerror) &&
                         Bind(handle, "curl_multi_init", l.multi_init) &&
                         Bind(handle, "curl_multi_add_handle", l.multi_add_handle) &&
                         Bind(handle, "curl_multi_remove_handle", l.multi_remove_handle) &&
                         Bind(handle, "curl_multi_perform", l.multi_perform) &&
                         Bind(handle, "curl_multi_poll", l.multi_poll) &&
                         Bind(handle, "curl_multi_info_read", l.multi_info_read) &&
                         Bind(handle, "curl_multi_cleanup", l.multi_cleanup);
        // The library's global set-up is not safe to run from two threads
        // at once; fetches may run off the window's thread, so it runs here,
        // once, under the guard of this static's initialisation.
        l.ready = all && l.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        return l; // the library stays loaded for the rest of the run
    }();
    return lib;
}

} // namespace vex::platform
