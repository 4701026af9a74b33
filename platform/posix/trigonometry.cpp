#include "trigonometry.h"

#include <cmath>

namespace vex::platform {

// The C library here reduces with enough digits of pi and rounds correctly.
double Sine(double radians) { return std::sin(radians); }
double Cosine(double radians) { return std::cos(radians); }
double Tangent(double radians) { return std::tan(radians); }

} // namespace vex::platform
