#pragma once

namespace vex {

// The calculator's operators. The divide sign is drawn by two labels, both
// of which stand for Divide; None is "no operation pending" and, pressed,
// the result (Enter, "=" and a row click ask for it).
enum class Operator { None, Add, Subtract, Multiply, Divide };

// The operator of operator label 1 to 5: "+", "-", "x" and the two halves of
// the divide sign. None for any other number.
Operator OperatorOfLabel(int label);

// The four-function calculator beside every page, with its memory register.
// It lives for the whole run and survives page changes.
struct Calculator {
    // The first operand, or the running result.
    double Accumulator = 0;
    // The operator waiting for its second operand.
    Operator PendingOperator = Operator::None;
    // An operator was pressed: the next key press starts a new operand.
    bool OperatorPressed = false;
    // The memory register of "MRC", "M+" and "M-".
    double MemoryValue = 0;
    // The operator whose label is shown amber.
    Operator amber = Operator::None;
};

// Accumulator op operand in double precision; the operand itself when op is
// None.
double Apply(Operator op, double accumulator, double operand);

} // namespace vex
