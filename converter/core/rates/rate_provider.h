#pragma once
// Where downloaded rates come from. Each source fetches the rates of the
// codes asked for and hands back their texts; what happens with them (the
// checks, the messages, the one write into the settings file) is the same
// for every source (StoreFetchedRates).
#include "converter_state.h"
#include "download_settings.h"
#include "private_profile.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace vex {

struct FetchedRates {
    enum class Outcome {
        Complete,    // every code asked for has its entry in `rates`
        FetchFailed, // the source could not be reached or answered wrongly: `reason`
        ReadFailed,  // what came is not what the source sends
        Cancelled,   // the person cancelled the wait
    };
    struct Rate {
        std::string code;
        std::string text;           // as the source writes it; empty when it has none
        bool serviceFailed = false; // the source marks this currency as failed
    };
    Outcome outcome = Outcome::Complete;
    std::string reason;
    // In the order asked for; after a failure, those read before it.
    std::vector<Rate> rates;
    // Further keys stored with the rates (the day the rates are of).
    std::vector<platform::ProfileEntry> extra;
};

class RateProvider {
public:
    virtual ~RateProvider() = default;
    // Runs off the window's thread: it may not touch the converter state.
    // `today` is the day number of the download.
    virtual FetchedRates Fetch(const std::vector<std::string>& codes, long today, const std::atomic<bool>& cancel) = 0;
};

// The reference-rate feed: one file with every rate.
std::unique_ptr<RateProvider> MakeEcbSource(const DownloadSettings& settings);
// Converter pages: one page per currency, saved in the Tech folder.
std::unique_ptr<RateProvider> MakeConverterPageSource(const ConverterState& s, const DownloadSettings& settings);

} // namespace vex
