/*
 * Maps operator labels to operators and applies the pending operator to the accumulator and the
 * operand, in double precision.
 */
#include "calculator.h"

namespace vex {

Operator OperatorOfLabel(int label)
{
    switch (label) {
    case 1: return Operator::Add;
    case 2: return Operator::Subtract;
    case 3: return Operator::Multiply;
    case 4:
    case 5: return Operator::Divide;
    default: return Operator::None;
    }
}

double Apply(Operator op, double accumulator, double operand)
{
    switch (op) {
    case Operator::Add: return accumulator + operand;
    case Operator::Subtract: return accumulator - operand;
    case Operator::Multiply: return accumulator * operand;
    case Operator::Divide: return accumulator / operand;
    case Operator::None: break;
    }
    // With nothing pending, the operand becomes the result: Apply(None, 5, 3) gives 3.
    return operand;
}

} // namespace vex
