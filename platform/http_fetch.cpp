#include "http_fetch.h"

#include "curl_library.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace vex::platform {
namespace {

struct Sink {
    std::string body;
    std::size_t maxBytes = 0;
    bool overflow = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    if (n > sink->maxBytes || sink->body.size() > sink->maxBytes - n) {
        sink->overflow = true;
        return 0; // makes the transfer fail at once
    }
    sink->body.append(data, n);
    return n;
}

// A bound of zero would mean "no bound" to the transfer library, and a
// value beyond the range of long would be undefined: both are held to a
// range, and a time that is no number takes the fallback.
long Milliseconds(double seconds, double fallback)
{
    const double s = std::isfinite(seconds) && seconds > 0 ? seconds : fallback;
    return static_cast<long>(std::clamp(s * 1000.0 + 0.5, 1.0, 24.0 * 3600 * 1000));
}

// How often a waiting transfer looks at the cancel flag.
constexpr int kPollMilliseconds = 50;

HttpResult Failure(std::string reason)
{
    HttpResult r;
    r.outcome = HttpResult::Outcome::Failed;
    r.reason = std::move(reason);
    return r;
}

bool Cancelled(const std::atomic<bool>* cancel) { return cancel != nullptr && cancel->load(); }

} // namespace

HttpResult HttpFetch(const std::string& url, const HttpLimits& limits, const std::atomic<bool>* cancel)
{
    const CurlLibrary& lib = Curl();
    if (!lib.ready)
        return Failure("The transfer library could not be loaded.");
    std::unique_ptr<CURL, void (*)(CURL*)> curl(lib.easy_init(), lib.easy_cleanup);
    if (!curl)
        return Failure("The transfer library could not be started.");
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

    // The multi interface, so that the wait between two looks at the
    // connection is ours to bound: a stalled transfer still sees a cancel
    // within kPollMilliseconds.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(lib.multi_init(), lib.multi_cleanup);
    if (!multi || lib.multi_add_handle(multi.get(), h) != CURLM_OK)
        return Failure("The transfer library could not be started.");
    struct Detach {
        const CurlLibrary& lib;
        CURLM* multi;
        CURL* easy;
        ~Detach() { lib.multi_remove_handle(multi, easy); }
    } detach{lib, multi.get(), h};

    CURLcode code = CURLE_OK;
    for (;;) {
        if (Cancelled(cancel)) {
            HttpResult r;
            r.outcome = HttpResult::Outcome::Cancelled;
            return r;
        }
        int running = 0;
        if (lib.multi_perform(multi.get(), &running) != CURLM_OK)
            return Failure("The transfer library failed.");
        if (running == 0)
            break;
        if (lib.multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr) != CURLM_OK)
            return Failure("The transfer library failed.");
    }
    int queued = 0;
    while (CURLMsg* msg = lib.multi_info_read(multi.get(), &queued))
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == h)
            code = msg->data.result;

    if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED)
        return Failure("The server sent more than " + std::to_string(limits.maxBytes) + " bytes.");
    if (code == CURLE_HTTP_RETURNED_ERROR) {
        long status = 0;
        lib.easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        return Failure("The server answered " + std::to_string(status) + ".");
    }
    if (code != CURLE_OK)
        return Failure(std::string(lib.easy_strerror(code)) + ".");
    // Only a 200 answer carries the resource: a redirect without a place to
    // go (a 301 without Location), "No Content" or a partial answer has no
    // body that could be taken for it.
    long status = 0;
    lib.easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200)
        return Failure("The server answered " + std::to_string(status) + ".");
    HttpResult r;
    r.outcome = HttpResult::Outcome::Ok;
    r.body = std::move(sink.body);
    return r;
}

} // namespace vex::platform
