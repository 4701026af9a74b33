#pragma once
// The steps that both rate sources share: the codes asked for, the wait
// around the fetches, and the endings of a download.
#include "converter_state.h"
#include "download_settings.h"

#include <string>
#include <vector>

namespace vex {

// AUD, CAD, INR, JPY, GBP, USD and the own currency ("XXX" while none is
// set), in the order they are stored.
std::vector<std::string> DownloadCodes(const ConverterState& s);

// The text of the window's wait dialog while the fetches run.
inline constexpr const char* kDownloadingText = "Downloading currency rates...";

// A fetch that failed: the normal pointer, then the message with the reason.
void ReportFetchFailure(PageContext& c, const std::string& reason);
// A body that is not what the source sends: the normal pointer, then the
// message.
void ReportReadFailure(PageContext& c);
// The codes without a usable rate, in one message ("XXX" left out; none
// left, no message).
void ReportMissingRates(PageContext& c, const std::vector<std::string>& codes);
// The end of a complete run: "Date" = today, the normal pointer, the beep.
void FinishDownload(PageContext& c, long today);

// One source's download after the question was answered Yes and the
// hourglass is on.
void DownloadEcbRates(PageContext& c, const DownloadSettings& settings, long today);
void DownloadConverterRates(PageContext& c, const DownloadSettings& settings, long today);

} // namespace vex
