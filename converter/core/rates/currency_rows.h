#pragma once
// The currencies of the currency page, the one list that the page's rows,
// the stored rates and the downloads are made from.
#include <array>
#include <string_view>

namespace vex {

struct CurrencyRow {
    std::string_view name; // as the row's unit caption names it
    std::string_view code; // the settings key of its rate
};

// Rows 1 to 7 in order; row 8 is the own currency.
inline constexpr std::array<CurrencyRow, 7> kCurrencyRows{{
    {"Australian $", "AUD"},
    {"Canadian $", "CAD"},
    {"Euro", "EUR"},
    {"Indian Rupee", "INR"},
    {"Japan Yen", "JPY"},
    {"UK Pound", "GBP"},
    {"US Dollar", "USD"},
}};

// The base of every quote: its rate is 1 and is never downloaded.
inline constexpr std::string_view kBaseCurrency = "EUR";

} // namespace vex
