/*
 * Builds the list of codes a download asks for, and turns a source's result into one settings
 * write and the messages that follow it. DownloadRates calls DownloadCodes before the fetch and
 * StoreFetchedRates after the wait ends. StoreFetchedRates sorts each rate into stored and
 * missing, writes the kept ones with one WriteSettings call, and then reports through
 * ReportMissingRates, ReportFailure or ReportSaveFailure.
 */
#include "download_steps.h"

#include "currency_rows.h"
#include "own_currency.h"
#include "rate_text.h"
#include "settings_file.h"

namespace vex {

std::vector<std::string> DownloadCodes(PageContext& c)
{
    const std::string& own = c.Own<OwnCurrency>().OwnCurrencyCode;
    std::vector<std::string> codes;
    for (const CurrencyRow& currency : kCurrencyRows)
        if (currency.code != kBaseCurrency)
            codes.emplace_back(currency.code);
    // The own currency is always the last code asked for; "XXX" stands in while none is set, and
    // ReportMissingRates leaves it out.
    codes.push_back(own.empty() ? "XXX" : own);
    return codes;
}

namespace {

void ReportMissingRates(PageContext& c, const std::vector<std::string>& codes)
{
    std::string listed;
    // Codes are joined with ", ": {"JPY", "XXX", "USD"} gives "JPY, USD". A list holding only
    // "XXX", or an empty list, shows no message at all.
    for (const std::string& code : codes)
        if (code != "XXX")
            listed += (listed.empty() ? "" : ", ") + code;
    if (!listed.empty())
        c.dialogs.Message(MsgIcon::Critical, "vexAEROMATE", "Cannot find currency rate for " + listed);
}

void ReportFailure(PageContext& c, const FetchedRates& got)
{
    if (got.outcome == FetchedRates::Outcome::FetchFailed)
        c.dialogs.Message(MsgIcon::Critical, "vexAEROMATE", "The currency rates could not be downloaded.\r\r" + got.reason);
    else
        c.dialogs.Message(MsgIcon::Critical, "vexAEROMATE",
                          "The currency rates could not be read from the downloaded file.");
}

} // namespace

void ReportSaveFailure(PageContext& c, const platform::FileError& error)
{
    c.dialogs.Message(MsgIcon::Critical, "vexAEROMATE",
                      "The currency rates could not be saved.\r\r" + SettingsWriteFailure(SettingsFile(c.s), error));
}

void StoreFetchedRates(PageContext& c, const FetchedRates& got, long today)
{
    // A cancelled wait writes nothing, not even rates read before the cancel, and only ends the
    // hourglass.
    if (got.outcome == FetchedRates::Outcome::Cancelled) {
        c.dialogs.Hourglass(false);
        return;
    }
    std::vector<platform::ProfileEntry> entries;
    std::vector<std::string> missing;
    for (const FetchedRates::Rate& rate : got.rates) {
        // A text that is no rate is treated like a currency the source
        // could not convert, and is not stored.
        const bool usable = IsRateText(rate.text);
        // An empty text fails IsRateText, so a code the feed lacks counts as missing. A rate that
        // the service marks as failed but that still reads as a number is both reported and
        // stored.
        if (rate.serviceFailed || !usable)
            missing.push_back(rate.code);
        if (usable)
            entries.push_back({rate.code, rate.text});
    }
    // Every currency without a rate in one message.
    ReportMissingRates(c, missing);
    const bool complete = got.outcome == FetchedRates::Outcome::Complete;
    if (complete) {
        entries.insert(entries.end(), got.extra.begin(), got.extra.end());
        entries.push_back({"Date", std::to_string(today)});
    }
    // With nothing to store, the file is not touched and the default FileError stands for no
    // write.
    const platform::FileError saved =
        entries.empty() ? platform::FileError{} : WriteSettings(c.s, c.dialogs, "Rates", entries);
    // The hourglass ends before any message box is shown.
    c.dialogs.Hourglass(false);
    if (!complete)
        ReportFailure(c, got);
    // A fetch or read failure and a save failure can both be told, one after the other. The beep
    // needs a complete run and a write without error.
    if (saved)
        ReportSaveFailure(c, saved);
    else if (complete)
        c.Beep();
}

} // namespace vex
