// The four-function calculator, the clear button and the memory buttons.
#include "menu.h"

#include "number_text.h"

#include <cmath>

namespace vex {

void Menu::LabOP_Click(int Index)
{
    PressOperator(OperatorOfLabel(Index));
}

void Menu::Equals()
{
    PressOperator(Operator::None);
}

void Menu::PressOperator(Operator op)
{
    Calculator& calc = s_.calc;
    if (op == Operator::Subtract && s_.EnteredValue == 0) {
        // Not an operator: the start of a negative entry.
        s_.display = "-0" + s_.DecimalSymbol;
        s_.EntryText = "-0";
        return;
    }
    const double value = Apply(calc.PendingOperator, calc.Accumulator, s_.EnteredValue);
    if (!std::isfinite(value)) {
        // A division by zero or an overflow: the calculator stays as it was.
        dialogs_.Beep();
        return;
    }
    s_.EnteredValue = value;
    calc.OperatorPressed = true;
    calc.Accumulator = s_.EnteredValue;
    calc.PendingOperator = op;
    s_.EntryText = NumberText(s_.EnteredValue, s_.regional);
    DisplayValue();
    calc.amber = op;
    // The result stays in the entry: the digits typed next extend it.
    if (op == Operator::None)
        calc.OperatorPressed = false;
}

void Menu::LabC_Click()
{
    ResetScratchPad(s_);
    ResetPage(s_);
}

void Menu::LabMEM_Click(int Index)
{
    if (Page().memoryButton) {
        FrameContext c{s_, dialogs_};
        Page().memoryButton(c, Index);
        return;
    }
    Calculator& calc = s_.calc;
    switch (Index) {
    case 0:
        if (s_.EnteredValue != calc.MemoryValue) {
            s_.EnteredValue = calc.MemoryValue;
            s_.EntryText = NumberText(calc.MemoryValue, s_.regional);
        } else {
            calc.MemoryValue = 0;
        }
        DisplayValue();
        break;
    case 1:
    case 2: {
        const double sum = Index == 1 ? calc.MemoryValue + s_.EnteredValue : calc.MemoryValue - s_.EnteredValue;
        if (!std::isfinite(sum)) {
            dialogs_.Beep();
            return;
        }
        calc.MemoryValue = sum;
        break;
    }
    default:
        break;
    }
}

} // namespace vex
