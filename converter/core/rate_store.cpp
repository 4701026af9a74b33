#include "rate_store.h"

namespace vex {

// Not built yet: no rates, no settings.
std::array<float, 9> LoadRates(PageContext&) { return {}; }
std::string ReadSetting(const ConverterState&, const std::string&, const std::string&) { return {}; }
void SetOwnCurrency(PageContext&) {}
void DownloadRates(PageContext&) {}

} // namespace vex
