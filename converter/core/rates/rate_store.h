#pragma once
#include "converter_state.h"
#include "own_currency.h"
#include "rate_download.h"
#include "settings_file.h"

#include <array>

namespace vex {

// The eight currency rates of the currency page (index 1 to 8: AUD, CAD,
// EUR, INR, JPY, GBP, USD and the own currency), read from the settings
// file as single-precision numbers. A stored rate that is missing, not
// numeric, not positive or not finite gives 0 (no rate); the euro's row
// gives 1 then, the euro being the base of every quote. Sets the page's
// OwnCurrencyCode ("XXX" unless a usable three-character code is stored).
// When the rates are due (RatesDue), first offers a download of fresh rates.
std::array<float, 9> LoadRates(PageContext& c, long today);
// The same with today's day number by the local calendar.
std::array<float, 9> LoadRates(PageContext& c);

// True when the stored "Date" lies more than 7 days before `today` (or no
// download is stored): loading the rates would offer a download first.
bool RatesDue(const ConverterState& s, long today);

} // namespace vex
