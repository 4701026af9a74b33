#include "currency_page.h"

#include "currency_code.h"
#include "day_number.h"
#include "factor_pages.h"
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
    ConverterState& s = c.s;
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

void MemoryButton(PageContext& c, int Index)
{
    switch (Index) {
    case 0: { // "Rates"
        Clear(c.s);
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
        Clear(c.s);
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

void SetOwnCurrency(PageContext& c)
{
    ConverterState& s = c.s;
    const auto name = c.dialogs.Input("myCurrency", "Enter the long name for my currency : \r\re.g. Mexican Peso", "");
    if (!name || name->empty())
        return;
    WriteSetting(s, "Rates", "myCurrName", *name);
    const auto code = c.dialogs.Input("myCurrency", "Enter the official 3-character code for my currency : \r\re.g. MXN", "");
    if (!code || !IsUsableCurrencyCode(*code)) {
        c.dialogs.Message(MsgIcon::Critical, "vexAEROMATE", "Invalid Currency");
        return;
    }
    s.OwnCurrencyCode = UpperCase(*code);
    WriteSetting(s, "Rates", "myCurrCode", s.OwnCurrencyCode);
    DownloadRates(c);
    LoadUnits(c);
}

const PageDefinition& CurrencyPage()
{
    static const PageDefinition page{
        .title = "Currency",
        .units = {"", "Australian $ - AUD", "Canadian $ - CAD", "Euro - EUR", "Indian Rupee - INR",
                  "Japan Yen - JPY", "UK Pound - GBP", "US Dollar - USD", ""},
        .functionKey = 12,
        .convert = Convert_Currency,
        .loadUnits = LoadCurrencyUnits,
        .memoryCaptions = {"Rates", "Set", "i"},
        .memoryButton = MemoryButton,
    };
    return page;
}

} // namespace vex
