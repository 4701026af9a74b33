#include "download_steps.h"

#include "settings_file.h"

#include <array>

namespace vex {

std::vector<std::string> DownloadCodes(const ConverterState& s)
{
    static constexpr std::array<const char*, 6> kFixed{"AUD", "CAD", "INR", "JPY", "GBP", "USD"};
    std::vector<std::string> codes(kFixed.begin(), kFixed.end());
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

void ReportMissingRates(PageContext& c, const std::vector<std::string>& codes)
{
    std::string listed;
    for (const std::string& code : codes)
        if (code != "XXX")
            listed += (listed.empty() ? "" : ", ") + code;
    if (!listed.empty())
        c.dialogs.Message(MsgIcon::Critical, "vexAEROMATE", "Cannot find currency rate for " + listed);
}

void FinishDownload(PageContext& c, long today)
{
    WriteSetting(c.s, "Rates", "Date", std::to_string(today));
    c.dialogs.Hourglass(false);
    c.Beep();
}

} // namespace vex
