// The reference-rate feed as a rate source.
#include "ecb_feed.h"
#include "rate_provider.h"

namespace vex {
namespace {

class EcbSource : public RateProvider {
public:
    explicit EcbSource(DownloadSettings settings) : settings_(std::move(settings)) {}

    FetchedRates Fetch(const std::vector<std::string>& codes, long today, const std::atomic<bool>& cancel) override
    {
        FetchedRates got;
        const platform::HttpResult fetched = platform::HttpFetch(settings_.ecbAddress, settings_.limits, &cancel);
        if (fetched.outcome == platform::HttpResult::Outcome::Cancelled) {
            got.outcome = FetchedRates::Outcome::Cancelled;
            return got;
        }
        if (!fetched.Ok()) {
            got.outcome = FetchedRates::Outcome::FetchFailed;
            got.reason = fetched.reason;
            return got;
        }
        // Rates of a day after tomorrow (tomorrow may already have begun
        // where the feed is made) are no rates of this world.
        const auto feed = ParseEcbFeed(fetched.body);
        if (!feed || feed->day > today + 1) {
            got.outcome = FetchedRates::Outcome::ReadFailed;
            return got;
        }
        for (const std::string& code : codes) {
            const auto found = feed->rates.find(code);
            got.rates.push_back({code, found != feed->rates.end() ? found->second : std::string(), false});
        }
        got.extra.push_back({"RatesDate", feed->time});
        return got;
    }

private:
    DownloadSettings settings_;
};

} // namespace

std::unique_ptr<RateProvider> MakeEcbSource(const DownloadSettings& settings)
{
    return std::make_unique<EcbSource>(settings);
}

} // namespace vex
