#pragma once

namespace vex::platform {

// Sine, cosine and tangent of an angle in radians, correctly rounded in all
// but the rarest cases on every system, so that the figures of the wind
// pages are the same everywhere. The C library of some systems reduces the
// angle with a short approximation of pi and loses up to thousands of units
// in the last place near multiples of pi/2, exactly where a wind straight
// across the runway leaves its trace of axis wind.
double Sine(double radians);
double Cosine(double radians);
double Tangent(double radians);

} // namespace vex::platform
