#include "http_fetch.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <memory>

namespace vex::platform {
namespace {

// The transfer library is loaded on the first fetch, not at program start:
// only the rate download needs it, and loading it with its dependencies
// would add milliseconds to every start of the converter.
struct CurlLibrary {
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;

    bool Loaded() const { return easy_init && easy_setopt && easy_perform && easy_cleanup; }
};

template <typename F>
void Bind(void* handle, const char* name, F& into)
{
    into = reinterpret_cast<F>(dlsym(handle, name));
}

const CurlLibrary& Curl()
{
    static const CurlLibrary lib = [] {
        CurlLibrary l;
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            handle = dlopen("libcurl.so", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return l;
        Bind(handle, "curl_easy_init", l.easy_init);
        Bind(handle, "curl_easy_setopt", l.easy_setopt);
        Bind(handle, "curl_easy_perform", l.easy_perform);
        Bind(handle, "curl_easy_cleanup", l.easy_cleanup);
        return l; // the library stays loaded for the rest of the run
    }();
    return lib;
}

struct Sink {
    std::string body;
    std::size_t maxBytes = 0;
    bool overflow = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    if (sink->body.size() + n > sink->maxBytes) {
        sink->overflow = true;
        return 0; // makes the transfer fail at once
    }
    sink->body.append(data, n);
    return n;
}

// A bound of zero would mean "no bound" to the transfer library.
long Milliseconds(double seconds, double fallback)
{
    return static_cast<long>((seconds > 0 ? seconds : fallback) * 1000.0 + 0.5);
}

} // namespace

std::optional<std::string> HttpFetch(const std::string& url, const HttpLimits& limits)
{
    const CurlLibrary& lib = Curl();
    if (!lib.Loaded())
        return std::nullopt;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(lib.easy_init(), lib.easy_cleanup);
    if (!curl)
        return std::nullopt;
    const auto curl_easy_setopt = lib.easy_setopt;
    Sink sink;
    sink.maxBytes = limits.maxBytes;
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectTimeoutSeconds, HttpLimits{}.connectTimeoutSeconds));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, Milliseconds(limits.timeoutSeconds, HttpLimits{}.timeoutSeconds));
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    if (lib.easy_perform(h) != CURLE_OK || sink.overflow)
        return std::nullopt;
    return std::move(sink.body);
}

} // namespace vex::platform
