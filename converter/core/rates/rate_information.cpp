/*
 * Builds the information text from the download settings and the stored "RatesDate", which only
 * the feed source writes.
 */
#include "rate_information.h"

#include "download_settings.h"
#include "settings_file.h"

namespace vex {

std::string RatesInformation(const ConverterState& s)
{
    const std::string press = "Press the Rates button to download the latest rates...";
    if (ReadDownloadSettings(s).source == RateSource::Converter)
        return "Currency Rates are retrieved from Google Finance.\r\r" + press;
    // An empty RatesDate, as before any feed download, gives the "not yet downloaded" line.
    const std::string day = ReadSetting(s, "Rates", "RatesDate");
    return "Currency rates are the euro reference rates of the European Central Bank.\r\r" +
           (day.empty() ? std::string("No rates have been downloaded yet.") : "Rates of " + day) + "\r\r" + press;
}

} // namespace vex
