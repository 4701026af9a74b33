#include "download_steps.h"

#include "own_currency.h"
#include "settings_file.h"

#include <array>

namespace vex {

std::vector<std::string> DownloadCodes(PageContext& c)
{
    const std::string& own = c.Own<OwnCurrency>().OwnCurrencyCode;
    static constexpr std::array<const char*, 6> kFixed{"AUD", "CAD", "INR", "JPY", "GBP", "USD"};
    std::vector<std::string> codes(kFixed.begin(), kFixed.end());
    codes.push_back(own.empty() ? "XXX" : own);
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

void FinishDownload(PageContext& c, long today)
{
    WriteSetting(c.s, "Rates", "Date", std::to_string(today));
    c.dialogs.Hourglass(false);
    c.Beep();
}

} // namespace vex
