#include "curl_library.h"

namespace vex::platform {

// Here the transfer library is linked into the program (a static build
// with the system's own TLS, Schannel): there is no shared copy of it on the
// system to load, and nothing to find at run time.
const CurlLibrary& Curl()
{
    static const CurlLibrary lib = [] {
        CurlLibrary l;
        l.global_init = &curl_global_init;
        l.easy_init = &curl_easy_init;
        l.easy_setopt = &curl_easy_setopt;
        l.easy_getinfo = &curl_easy_getinfo;
        l.easy_cleanup = &curl_easy_cleanup;
        l.easy_strerror = &curl_easy_strerror;
        l.multi_init = &curl_multi_init;
        l.multi_add_handle = &curl_multi_add_handle;
        l.multi_remove_handle = &curl_multi_remove_handle;
        l.multi_perform = &curl_multi_perform;
        l.multi_poll = &curl_multi_poll;
        l.multi_info_read = &curl_multi_info_read;
        l.multi_cleanup = &curl_multi_cleanup;
        // Run once, under the guard of this static's initialisation: the
        // global set-up is not safe to run from two threads at once.
        l.ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        return l;
    }();
    return lib;
}

} // namespace vex::platform
