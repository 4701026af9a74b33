#pragma once
#include "converter_state.h"
#include "http_fetch.h"

#include <string>
#include <string_view>

namespace vex {

// Where the rates come from.
enum class RateSource {
    Ecb,       // the daily euro reference-rate feed, one XML file
    Converter, // a converter page per currency, cut out by markers
};

// The reference-rate feed when the settings name none.
inline constexpr const char* kDefaultEcbAddress = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";

// Where and how the rates are fetched, from the settings file's section
// "Download":
//   "Source"          "ECB" (also when absent or unknown) or "Converter"
//   "EcbAddress"      the feed's address (default kDefaultEcbAddress)
//   "Host"            the converter pages' host (default www.google.com;
//                     a port may follow, as in 127.0.0.1:8080)
//   "ConnectTimeout"  seconds, 1 to 300 (default 10)
//   "Timeout"         seconds, 1 to 300 (default 30): the bound of the whole
//                     download, all requests together
//   "MaxBytes"        1 KiB to 64 MiB (default 1 MiB), per response
// A bound that is not a number, or lies outside its range, takes the default.
struct DownloadSettings {
    RateSource source = RateSource::Ecb;
    std::string ecbAddress = kDefaultEcbAddress;
    std::string host = "www.google.com";
    platform::HttpLimits limits;
};
DownloadSettings ReadDownloadSettings(const ConverterState& s);

// Whether a host setting names this machine (localhost, 127.x.x.x, ::1),
// with or without a port.
bool IsLoopbackHost(std::string_view host);

// The host (with its port, without any user part) of an address such as
// http://user@127.0.0.1:8080/feed.xml; empty when it has no "://".
std::string AddressHost(std::string_view address);

} // namespace vex
