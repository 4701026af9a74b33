#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace vex::platform {

// The bounds of one fetch, so that no server can hold the caller for long
// or fill its memory.
struct HttpLimits {
    double connectTimeoutSeconds = 10;
    double timeoutSeconds = 30; // the whole transfer
    std::size_t maxBytes = 1024 * 1024;
    long maxRedirects = 5;
};

// One blocking GET of `url` (http or https only, also after a redirect).
// Gives the whole body as bytes, or nullopt when the fetch fails: no
// connection, a timeout, an HTTP error status, too many redirects, or a
// body longer than maxBytes.
std::optional<std::string> HttpFetch(const std::string& url, const HttpLimits& limits = {});

} // namespace vex::platform
