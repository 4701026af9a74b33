#pragma once
#include "converter_state.h"
#include "download_settings.h"
#include "http_fetch.h"

#include <atomic>
#include <string>
#include <string_view>

namespace vex {

// True when the rates can be fetched: a network interface other than
// loopback is up, or the address of the source in use (the feed's address,
// or the converter host) names this machine. Otherwise tells the person so.
bool CheckConnection(PageContext& c);
// What CheckConnection tells the person: that a connection is needed, and
// where the address of the rates is set (the key in section "Download" of
// the settings file, by its path).
std::string OfflineMessage(const ConverterState& s, const DownloadSettings& settings);

// The "Rates" button: after the connection check and the person's Yes,
// fetches the rates from the source that the settings name and stores them
// with "Date" = `today`; ends with a beep. A failure is told with its
// message instead of the beep; a wait cancelled by the person ends without
// a word.
void DownloadRates(PageContext& c, long today);
// The same with today's day number by the local calendar.
void DownloadRates(PageContext& c);

// The converter-page source.

// The request for the value of one euro in `code`: "http://" + host +
// "/finance/converter?a=1&from=EUR&to=" + the code, percent-encoded.
std::string RateAddress(const std::string& host, std::string_view code);

// Fetches `address` and saves the body byte for byte at `path` (the old
// file is deleted first). Ok when the page was fetched and saved; the body
// is not kept in the result.
platform::HttpResult DownloadFile(const std::string& address, const std::string& path,
                                  const platform::HttpLimits& limits = {},
                                  const std::atomic<bool>* cancel = nullptr);

} // namespace vex
