#include "rate_store.h"

#include "day_number.h"
#include "number_text.h"
#include "currency_rows.h"
#include "utf8_text.h"

#include <cmath>

namespace vex {
namespace {

// Rates are written with "." as the decimal point, whatever the region.
std::string RegionalDecimal(std::string text, const std::string& decimal)
{
    std::string out;
    for (const char c : text) {
        if (c == '.')
            out += decimal;
        else
            out += c;
    }
    return out;
}

} // namespace

std::array<float, 9> LoadRates(PageContext& c, long today)
{
    const ConverterState& s = c.s;
    std::string& OwnCurrencyCode = c.Own<OwnCurrency>().OwnCurrencyCode;
    const std::string code = ReadSetting(s, "Rates", "myCurrCode");
    // A stored code is taken as it is when it has three characters; codes
    // typed by the person are checked by SetOwnCurrency before they are stored.
    OwnCurrencyCode = CharacterCount(code) == 3 ? code : "XXX";

    if (RatesDue(s, today))
        DownloadRates(c, today);

    std::array<float, 9> rates{};
    for (std::size_t i = 1; i <= 8; ++i) {
        const std::string key = i <= kCurrencyRows.size() ? std::string(kCurrencyRows[i - 1].code) : OwnCurrencyCode;
        const std::string text = RegionalDecimal(ReadSetting(s, "Rates", key), s.DecimalSymbol);
        const auto rate = static_cast<float>(CGetal(text, s.regional));
        // A rate that is missing, no number, not positive or beyond single
        // precision is no rate (0): the page leaves its row empty.
        rates[i] = std::isfinite(rate) && rate > 0 ? rate : 0.0f;
        // The euro is the base of every quote.
        if (i <= kCurrencyRows.size() && kCurrencyRows[i - 1].code == kBaseCurrency && rates[i] == 0)
            rates[i] = 1;
    }
    return rates;
}

bool RatesDue(const ConverterState& s, long today)
{
    const double stored = CGetal(ReadSetting(s, "Rates", "Date"), s.regional);
    return static_cast<double>(today) - stored > 7;
}

std::array<float, 9> LoadRates(PageContext& c)
{
    return LoadRates(c, TodayDayNumber());
}

} // namespace vex
