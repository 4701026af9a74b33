/*
 * Runs the download behind the Rates button in order: the connection check, the person's consent,
 * the choice of source, the fetch inside a cancellable wait, and the store. The settings are read
 * once in CheckConnection and again for the fetch.
 */
#include "rate_download.h"

#include "connection_state.h"
#include "day_number.h"
#include "download_steps.h"
#include "settings_file.h"
#include "utf8_path.h"

namespace vex {

bool CheckConnection(PageContext& c)
{
    const DownloadSettings settings = ReadDownloadSettings(c.s);
    // Only the address of the source in use decides. For the feed, AddressHost gives an empty host
    // when the address has no "://", and that empty host is what IsLoopbackHost then checks.
    const bool loopback = settings.source == RateSource::Ecb ? IsLoopbackHost(AddressHost(settings.ecbAddress))
                                                             : IsLoopbackHost(settings.host);
    if (loopback || platform::NetworkInterfaceUp())
        return true;
    c.dialogs.Message(MsgIcon::Information, "vexAEROMATE", OfflineMessage(c.s, settings));
    return false;
}

std::string OfflineMessage(const ConverterState& s, const DownloadSettings& settings)
{
    const char* key = settings.source == RateSource::Ecb ? "EcbAddress" : "Host";
    return std::string("Internet connection is required to update the currency rates...\r\r"
                       "The rates are downloaded from the address in \"") +
           key + "\" of section [Download] in " + platform::PathForPeople(SettingsFile(s)) + ".";
}

void DownloadRates(PageContext& c, long today)
{
    if (!CheckConnection(c))
        return;
    // A No ends the download before the hourglass is shown, so nothing needs restoring.
    if (!c.dialogs.Question("Currency", "Download recent currency rates ?"))
        return;
    c.dialogs.Hourglass(true);
    const DownloadSettings settings = ReadDownloadSettings(c.s);
    const std::unique_ptr<RateProvider> source =
        settings.source == RateSource::Ecb ? MakeEcbSource(settings) : MakeConverterPageSource(c.s, settings);
    const std::vector<std::string> codes = DownloadCodes(c);
    FetchedRates got;
    // Fetch runs off the window's thread and only fills `got`, which is read after Wait returns.
    c.dialogs.Wait(kDownloadingText,
                   [&](const std::atomic<bool>& cancel) { got = source->Fetch(codes, today, cancel); });
    StoreFetchedRates(c, got, today);
}

void DownloadRates(PageContext& c)
{
    DownloadRates(c, TodayDayNumber());
}

} // namespace vex
