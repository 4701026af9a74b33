#pragma once
#include "converter_state.h"
#include "http_fetch.h"

#include <string>
#include <string_view>

namespace vex {

// Where and how the rates are fetched, from the settings file's section
// "Download": "Host" (default www.google.com; a port may follow, as in
// 127.0.0.1:8080), "ConnectTimeout" and "Timeout" in seconds (default 10
// and 30) and "MaxBytes" (default 1 MiB). Missing, non-numeric or
// non-positive values take the default.
struct DownloadSettings {
    std::string host = "www.google.com";
    platform::HttpLimits limits;
};
DownloadSettings ReadDownloadSettings(const ConverterState& s);

// The request for the value of one euro in `code`: "http://" + host +
// "/finance/converter?a=1&from=EUR&to=" + the code, percent-encoded.
std::string RateAddress(const std::string& host, std::string_view code);

// The saved page of one currency: Tech/rate_<code>.htm.
std::string RatePagePath(const ConverterState& s, const std::string& code);

// Whether a host setting names this machine (localhost, 127.x.x.x, ::1),
// with or without a port.
bool IsLoopbackHost(std::string_view host);

// True when the rates can be fetched: a network interface other than
// loopback is up, or the host setting names this machine. Otherwise tells
// the person so.
bool CheckConnection(PageContext& c);

// Fetches `address` and saves the body byte for byte at `path` (the old
// file is deleted first). True when the page was fetched and saved.
bool DownloadFile(const std::string& address, const std::string& path, const platform::HttpLimits& limits = {});

// The "Rates" button: after the connection check and the person's Yes,
// downloads the pages of AUD, CAD, INR, JPY, GBP, USD and the own currency,
// stores each rate cut out of them and, when all seven are stored, `today`
// as "Date". Ends with a beep, also when a page fails.
void DownloadRates(PageContext& c, long today);
// The same with today's day number by the local calendar.
void DownloadRates(PageContext& c);

} // namespace vex
