#include "currency_page.h"

#include "currency_code.h"
#include "page_routines.h"
#include "rate_download.h"
#include "settings_file.h"

namespace vex {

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

} // namespace vex
