#pragma once
#include "converter_state.h"

#include <array>
#include <string>

namespace vex {

// The eight currency rates of the currency page (index 1 to 8), from the
// settings file; may first offer a download of fresh rates.
std::array<float, 9> LoadRates(PageContext& c);
// One key of the converter's settings file; empty when absent.
std::string ReadSetting(const ConverterState& s, const std::string& section, const std::string& key);
// The "Set" button: asks for the own currency and rebuilds the page.
void SetOwnCurrency(PageContext& c);
// The "Rates" button: downloads fresh rates.
void DownloadRates(PageContext& c);

} // namespace vex
