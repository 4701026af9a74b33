#pragma once

namespace vex {

// The Beaufort wind scale as the Speed page shows it: force 0 to 12, each
// with its name and its band of whole km/h.

// The force of a speed in km/h, rounded half up to whole km/h first
// (1.4 km/h is force 0, 1.5 km/h rounds to 2 and is force 1).
int BeaufortForceOfSpeed(double kmh);

// The name of force 0 to 12 ("calm" to "hurricane").
const char* BeaufortName(int force);

// The km/h stored for an entered force 1 to 12: the top of its band, and
// 133 for force 12.
int BeaufortStoredKmh(int force);

// The force that an entry of 1 to 12 selects: the entry taken in single
// precision and rounded to the nearest whole force, halves to the even one
// (2.5 selects 2, 3.5 selects 4).
int BeaufortForceOfEntry(double entry);

} // namespace vex
