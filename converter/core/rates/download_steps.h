#pragma once
// The steps that both rate sources share: the codes asked for, the wait
// around the fetches, and the endings of a download.
#include "converter_state.h"
#include "private_profile.h"
#include "rate_provider.h"

#include <string>
#include <vector>

namespace vex {

// The page's currencies but the euro (AUD, CAD, INR, JPY, GBP, USD) and the
// own currency ("XXX" while none is set), in the order they are stored.
std::vector<std::string> DownloadCodes(PageContext& c);

// The text of the window's wait dialog while the fetches run.
inline constexpr const char* kDownloadingText = "Downloading currency rates...";

// What a source fetched, after the wait: a cancelled wait ends silently; a
// failure is told with its message. Each rate is checked: one that the
// source marks as failed, or that is no storable rate, is missing (all
// missing ones are named in one message), and a storable one is kept. The
// kept rates, the source's further keys and "Date" = today are stored in one
// write, also the rates read before a failure (without "Date", so the
// download is offered again). Then the normal pointer, and the beep after a
// complete run whose write succeeded; a failed write is told instead.
void StoreFetchedRates(PageContext& c, const FetchedRates& got, long today);

// A settings write of rates or of the own currency that failed: the
// message with the file and the cause.
void ReportSaveFailure(PageContext& c, const platform::FileError& error);

} // namespace vex
