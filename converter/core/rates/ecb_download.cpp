#include "download_steps.h"
#include "ecb_feed.h"
#include "rate_text.h"
#include "settings_file.h"

namespace vex {

void DownloadEcbRates(PageContext& c, const DownloadSettings& settings, long today)
{
    platform::HttpResult fetched;
    c.dialogs.Wait(kDownloadingText, [&](const std::atomic<bool>& cancel) {
        fetched = platform::HttpFetch(settings.ecbAddress, settings.limits, &cancel);
    });
    if (fetched.outcome == platform::HttpResult::Outcome::Cancelled) {
        c.dialogs.Hourglass(false);
        return;
    }
    if (!fetched.Ok()) {
        ReportFetchFailure(c, fetched.reason);
        return;
    }
    // Nothing is stored before the whole feed has been read.
    const auto feed = ParseEcbFeed(fetched.body);
    if (!feed) {
        ReportReadFailure(c);
        return;
    }
    std::vector<std::string> missing;
    for (const std::string& code : DownloadCodes(c.s)) {
        const auto found = feed->rates.find(code);
        if (found != feed->rates.end() && IsRateText(found->second))
            WriteSetting(c.s, "Rates", code, found->second);
        else
            missing.push_back(code);
    }
    ReportMissingRates(c, missing);
    WriteSetting(c.s, "Rates", "RatesDate", feed->time);
    FinishDownload(c, today);
}

} // namespace vex
