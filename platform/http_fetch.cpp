#include "http_fetch.h"

#include "curl_library.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <string_view>

namespace vex::platform {
namespace {

struct Sink {
    std::string body;
    std::size_t maxBytes = 0;
    bool overflow = false;
};

// The headers of every answer on the way, looked at before the transfer
// library follows a redirect.
struct Headers {
    long status = 0;             // of the answer whose headers are coming in
    bool refusedRedirect = false; // a redirect to anything but http(s)
};

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// A redirect target leads to the web when it has no scheme of its own (a
// path on the same server) or its scheme is http or https.
bool WebTarget(std::string_view location)
{
    std::size_t i = 0;
    if (location.empty() || !std::isalpha(static_cast<unsigned char>(location[0])))
        return true;
    while (i < location.size() && (std::isalnum(static_cast<unsigned char>(location[i])) || location[i] == '+' ||
                                   location[i] == '-' || location[i] == '.'))
        ++i;
    if (i == location.size() || location[i] != ':')
        return true;
    const std::string_view scheme = location.substr(0, i);
    return (scheme.size() == 4 && StartsWithNoCase(scheme, "http")) ||
           (scheme.size() == 5 && StartsWithNoCase(scheme, "https"));
}

// The transfer library refuses other schemes too, but the reason it gives
// depends on which protocols it was built with; refusing them here gives
// the same reason on every system.
std::size_t LookAtHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* headers = static_cast<Headers*>(user);
    const std::size_t n = size * count;
    const std::string_view line(data, n);
    if (StartsWithNoCase(line, "HTTP/")) {
        const std::size_t space = line.find(' ');
        headers->status = space == std::string_view::npos ? 0 : std::atol(std::string(line.substr(space + 1, 3)).c_str());
    } else if (headers->status / 100 == 3 && StartsWithNoCase(line, "location:") &&
               !WebTarget(Trimmed(line.substr(9)))) {
        headers->refusedRedirect = true;
        return 0; // makes the transfer fail at once
    }
    return n;
}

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
    Headers headers;
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &LookAtHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &headers);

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

    if (headers.refusedRedirect)
        return Failure(std::string(lib.easy_strerror(CURLE_UNSUPPORTED_PROTOCOL)) + ".");
    if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED)
        return Failure("The server sent more than " + std::to_string(limits.maxBytes) + " bytes.");
    if (code != CURLE_OK && code != CURLE_HTTP_RETURNED_ERROR)
        return Failure(std::string(lib.easy_strerror(code)) + ".");
    // Only a 200 answer carries the resource: an error status, a redirect
    // without a place to go (a 301 without Location), "No Content" or a
    // partial answer has no body that could be taken for it.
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
