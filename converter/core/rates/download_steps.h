#pragma once
// The steps that both rate sources share: the codes asked for, the wait
// around the fetches, and the endings of a download.
#include "converter_state.h"
#include "download_settings.h"
#include "private_profile.h"

#include <string>
#include <vector>

namespace vex {

// The page's currencies but the euro (AUD, CAD, INR, JPY, GBP, USD) and the
// own currency ("XXX" while none is set), in the order they are stored.
std::vector<std::string> DownloadCodes(const ConverterState& s);

// The text of the window's wait dialog while the fetches run.
inline constexpr const char* kDownloadingText = "Downloading currency rates...";

// A fetch that failed: the normal pointer, then the message with the reason.
void ReportFetchFailure(PageContext& c, const std::string& reason);
// A body that is not what the source sends: the normal pointer, then the
// message.
void ReportReadFailure(PageContext& c);
// A code without a usable rate: the message, except for "XXX".
void ReportMissingRate(PageContext& c, const std::string& code);
// A settings write of rates or of the own currency that failed: the
// message with the reason.
void ReportSaveFailure(PageContext& c, const platform::FileError& error);
// The end of a complete run: `rates` and "Date" = today stored in one
// write, the normal pointer, the beep. A failed write is told instead of
// the beep.
void FinishDownload(PageContext& c, std::vector<platform::ProfileEntry> rates, long today);

// One source's download after the question was answered Yes and the
// hourglass is on.
void DownloadEcbRates(PageContext& c, const DownloadSettings& settings, long today);
void DownloadConverterRates(PageContext& c, const DownloadSettings& settings, long today);

} // namespace vex
