#pragma once
#include "converter_state.h"

#include <string>

namespace vex {

// The text of the currency page's "i" button: where the rates come from
// and, for the reference-rate feed, the day of the stored rates.
std::string RatesInformation(const ConverterState& s);

} // namespace vex
