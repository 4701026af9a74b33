// The four-function calculator, the clear button and the memory buttons.
#include "menu.h"

#include "number_text.h"
#include "currency_page.h"
#include "rate_download.h"
#include "rate_information.h"

#include <cmath>

namespace vex {

void Menu::LabOP_Click(int Index)
{
    if (Index == 2 && s_.EnteredValue == 0) {
        // Not an operator: the start of a negative entry.
        s_.display = "-0" + s_.DecimalSymbol;
        s_.EntryText = "-0";
        return;
    }
    double value = s_.EnteredValue;
    switch (s_.PendingOperator) {
    case 1: value = s_.Accumulator + s_.EnteredValue; break;
    case 2: value = s_.Accumulator - s_.EnteredValue; break;
    case 3: value = s_.Accumulator * s_.EnteredValue; break;
    case 4: value = s_.Accumulator / s_.EnteredValue; break;
    default: break;
    }
    if (!std::isfinite(value)) {
        // A division by zero or an overflow: the calculator stays as it was.
        dialogs_.Beep();
        return;
    }
    s_.EnteredValue = value;
    s_.OperatorPressed = true;
    s_.Accumulator = s_.EnteredValue;
    s_.PendingOperator = Index == 5 ? 4 : Index;
    s_.EntryText = NumberText(s_.EnteredValue, s_.regional);
    DisplayValue();
    amberOperator_ = 0;
    if (Index >= 1 && Index <= 3)
        amberOperator_ = Index;
    else if (Index == 4 || Index == 5)
        amberOperator_ = 4;
    else
        s_.OperatorPressed = false;
}

void Menu::LabC_Click()
{
    ResetScratchPad(s_);
    ResetPage(s_);
}

void Menu::LabMEM_Click(int Index)
{
    if (s_.PageIndex == PageCurrency) {
        PageContext c{s_, dialogs_};
        switch (Index) {
        case 0:
            LabC_Click();
            DownloadRates(c);
            break;
        case 1:
            LabC_Click();
            SetOwnCurrency(c);
            break;
        case 2:
            dialogs_.Message(MsgIcon::Information, s_.title, RatesInformation(s_));
            break;
        default:
            break;
        }
        return;
    }
    switch (Index) {
    case 0:
        if (s_.EnteredValue != MemoryValue) {
            s_.EnteredValue = MemoryValue;
            s_.EntryText = NumberText(MemoryValue, s_.regional);
        } else {
            MemoryValue = 0;
        }
        DisplayValue();
        break;
    case 1:
    case 2: {
        const double sum = Index == 1 ? MemoryValue + s_.EnteredValue : MemoryValue - s_.EnteredValue;
        if (!std::isfinite(sum)) {
            dialogs_.Beep();
            return;
        }
        MemoryValue = sum;
        break;
    }
    default:
        break;
    }
}

} // namespace vex
