#include "download_steps.h"

#include "currency_rows.h"
#include "settings_file.h"


namespace vex {

std::vector<std::string> DownloadCodes(const ConverterState& s)
{
    std::vector<std::string> codes;
    for (const CurrencyRow& currency : kCurrencyRows)
        if (currency.code != kBaseCurrency)
            codes.emplace_back(currency.code);
    codes.push_back(s.OwnCurrencyCode.empty() ? "XXX" : s.OwnCurrencyCode);
    return codes;
}

void ReportFetchFailure(PageContext& c, const std::string& reason)
{
    c.dialogs.Hourglass(false);
    c.dialogs.Message(MsgIcon::Critical, "vexAEROMATE", "The currency rates could not be downloaded.\r\r" + reason);
}

void ReportReadFailure(PageContext& c)
{
    c.dialogs.Hourglass(false);
    c.dialogs.Message(MsgIcon::Critical, "vexAEROMATE", "The currency rates could not be read from the downloaded file.");
}

void ReportMissingRate(PageContext& c, const std::string& code)
{
    if (code != "XXX")
        c.dialogs.Message(MsgIcon::Critical, "vexAEROMATE", "Cannot find currency rate for " + code);
}

void ReportSaveFailure(PageContext& c, const platform::FileError& error)
{
    c.dialogs.Message(MsgIcon::Critical, "vexAEROMATE", "The currency rates could not be saved.\r\r" + error.description);
}

void FinishDownload(PageContext& c, std::vector<platform::ProfileEntry> rates, long today)
{
    rates.push_back({"Date", std::to_string(today)});
    const platform::FileError error = WriteSettings(c.s, "Rates", rates);
    c.dialogs.Hourglass(false);
    if (error)
        ReportSaveFailure(c, error);
    else
        c.Beep();
}

} // namespace vex
