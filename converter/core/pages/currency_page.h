#pragma once
#include "catalogue.h"

namespace vex {

// The "Set" button: asks for the own currency's name and code, stores them,
// offers a download and rebuilds the page; refuses a code that is not three
// usable characters with "Invalid Currency".
void SetOwnCurrency(FrameContext& c);

// The currency page's conversion: by factors, the stored rates; a currency
// without a rate (factor 0) takes no entry and stays empty.
void Convert_Currency(PageContext& c, int& Index);

// The currency page: converts by factors, the rates of the rate store; its
// memory buttons are "Rates", "Set" and "i".
const PageDefinition& CurrencyPage();

} // namespace vex
