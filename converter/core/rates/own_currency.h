#pragma once
#include <string>

namespace vex {

// The currency page's record: the code of the user's own currency, "XXX"
// while none is set; set by the rate store when the currency page loads or
// the code is set, read by the rate download.
struct OwnCurrency {
    std::string OwnCurrencyCode;
};

} // namespace vex
