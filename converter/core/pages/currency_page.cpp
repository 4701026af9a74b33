#include "currency_page.h"

#include "currency_code.h"
#include "day_number.h"
#include "download_steps.h"
#include "factor_pages.h"
#include "currency_rows.h"
#include "rate_download.h"
#include "rate_information.h"
#include "rate_store.h"
#include "settings_file.h"

namespace vex {

namespace {

// Row 8 is the own currency as stored; the factors are the stored rates.
// The captions are read before the rates, which may first offer a download.
void LoadCurrencyUnits(PageContext& c, std::array<std::string, kRowCount + 1>& units,
                       std::array<double, kRowCount + 1>& factors)
{
    const ConverterState& s = c.s;
    units[8] = ReadSetting(s, "Rates", "myCurrName") + " - " + ReadSetting(s, "Rates", "myCurrCode");
    const std::array<float, 9> rates = LoadRates(c);
    for (int n = 1; n <= kRowCount; ++n)
        factors[static_cast<size_t>(n)] = static_cast<double>(rates[static_cast<size_t>(n)]);
}

// The clear button's work: the entry and the rows.
void Clear(ConverterState& s)
{
    ResetScratchPad(s);
    ResetPage(s);
}

// Rows 1 to 7 name the page's currencies; row 8 is captioned when the page
// is loaded.
std::array<std::string, kRowCount + 1> CurrencyUnits()
{
    std::array<std::string, kRowCount + 1> units{};
    for (std::size_t i = 0; i < kCurrencyRows.size(); ++i)
        units[i + 1] = std::string(kCurrencyRows[i].name) + " - " + std::string(kCurrencyRows[i].code);
    return units;
}

void MemoryButton(FrameContext& c, int Index)
{
    switch (Index) {
    case 0: { // "Rates"
        Clear(c.frame);
        const long today = TodayDayNumber();
        DownloadRates(c, today);
        // Fresh rates reach the page at once. After a failed download the
        // stored rates are still due, and loading them would offer the
        // download again: the page stays as it was.
        if (!RatesDue(c.s, today))
            LoadUnits(c);
        break;
    }
    case 1: // "Set"
        Clear(c.frame);
        SetOwnCurrency(c);
        break;
    case 2: // "i"
        c.PageMessage(MsgIcon::Information, RatesInformation(c.s));
        break;
    default:
        break;
    }
}

} // namespace

void Convert_Currency(PageContext& c, int& Index)
{
    ConvertByFactors(c, Index, true);
}

void SetOwnCurrency(FrameContext& c)
{
    const ConverterState& s = c.s;
    const auto name = c.dialogs.Input("myCurrency", "Enter the long name for my currency : \r\re.g. Mexican Peso", "");
    if (!name || name->empty())
        return;
    const auto code = c.dialogs.Input("myCurrency", "Enter the official 3-character code for my currency : \r\re.g. MXN", "");
    // The name is kept even when the code is refused; a usable code is
    // stored with it in one write, so the file never pairs one converter's
    // name with another's code.
    const bool usable = code && IsUsableCurrencyCode(*code);
    std::vector<platform::ProfileEntry> entries{{"myCurrName", *name}};
    if (usable)
        entries.push_back({"myCurrCode", UpperCase(*code)});
    if (const platform::FileError error = WriteSettings(s, c.dialogs, "Rates", entries)) {
        ReportSaveFailure(c, error);
        return;
    }
    if (!usable) {
        c.dialogs.Message(MsgIcon::Critical, "vexAEROMATE", "Invalid Currency");
        return;
    }
    c.Own<OwnCurrency>().OwnCurrencyCode = entries.back().value;
    DownloadRates(c);
    LoadUnits(c);
}

const PageDefinition& CurrencyPage()
{
    static const PageDefinition page{
        .title = "Currency",
        .menuCaption = "Currency",
        .artwork = "currency",
        .menuPlace = 18,
        .functionKey = 12,
        .units = CurrencyUnits(),
        .convert = Convert_Currency,
        .loadUnits = LoadCurrencyUnits,
        .memoryButton = MemoryButton,
        .ownButtons = {{{"Rates", "Download rates", "Download the latest currency rates"},
                        {"Set", "Set own currency", "Set your own currency"},
                        {"i", "About the rates", "Where the currency rates come from"}}},
    };
    return page;
}

} // namespace vex
