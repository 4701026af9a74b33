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
    // Nothing is stored before the whole feed has been read. Rates of a day
    // after tomorrow (tomorrow may already have begun where the feed is
    // made) are no rates of this world.
    const auto feed = ParseEcbFeed(fetched.body);
    if (!feed || feed->day > today + 1) {
        ReportReadFailure(c);
        return;
    }
    std::vector<platform::ProfileEntry> rates;
    for (const std::string& code : DownloadCodes(c.s)) {
        const auto found = feed->rates.find(code);
        if (found != feed->rates.end() && IsRateText(found->second))
            rates.push_back({code, found->second});
        else
            ReportMissingRate(c, code);
    }
    rates.push_back({"RatesDate", feed->time});
    FinishDownload(c, std::move(rates), today);
}

} // namespace vex
