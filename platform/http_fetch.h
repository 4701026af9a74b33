#pragma once
#include <atomic>
#include <cstddef>
#include <string>

namespace vex::platform {

// The bounds of one fetch, so that no server can hold the caller for long
// or fill its memory. Times are in seconds; a time below a millisecond
// counts as one millisecond (never as "no bound").
struct HttpLimits {
    double connectTimeoutSeconds = 10;
    double timeoutSeconds = 30; // the whole transfer
    std::size_t maxBytes = 1024 * 1024;
    long maxRedirects = 5;
};

struct [[nodiscard]] HttpResult {
    enum class Outcome { Ok, Failed, Cancelled };
    Outcome outcome = Outcome::Failed;
    std::string body;   // the whole body when Ok
    std::string reason; // why it failed, in plain words ("The server answered 404.")

    bool Ok() const { return outcome == Outcome::Ok; }
};

// One blocking GET of `url` (http or https only, also after a redirect).
// Gives the whole body of a 200 answer (after redirects) as bytes, or a
// failure with its reason: no connection, a timeout, any other final HTTP
// status ("The server answered 301."), too many redirects, a body
// longer than maxBytes, a TLS failure. When `cancel` is given and becomes
// true, the transfer ends within a few hundredths of a second with the
// outcome Cancelled.
HttpResult HttpFetch(const std::string& url, const HttpLimits& limits = {},
                     const std::atomic<bool>* cancel = nullptr);

} // namespace vex::platform
