#pragma once
#include "converter_state.h"

#include <array>

namespace vex {

// The mark of an absent value: in the wind record a slot at or below it is
// absent; the side-letter rows of the wind pages hold it when empty.
constexpr float NoValue = -999;

// The wind-triangle record: slot 0 unused; 1 heading, 2 TAS, 3 course,
// 4 ground speed, 5 wind direction, 6 wind velocity, 7 drift, 8 wind
// component (ground speed - TAS). Degrees and knots, single precision.
using WindRecord = std::array<float, 9>;

// The wind pages' record (the wind triangle and track time pages share
// it): it lives for the whole run and is never cleared.
struct WindPagesRecord {
    WindRecord WindData{};
};

// The arcsine of x in radians, as the arctangent of x / sqrt(1 - x*x).
// Defined for -1 < x < 1 only; the solver never calls it outside that.
double ArcSin(double x);

// Solves the wind triangle from the known slots (greater than NoValue) by
// the first rule that applies: 1 heading, TAS and wind; 2 heading, TAS,
// course and ground speed; 3 wind, ground speed and course; 4 wind, TAS
// and course. On success every slot 1 to 8 is rewritten and Solved is
// true. When no rule applies, or the triangle is degenerate (a zero ground
// speed, wind velocity or TAS to divide by, an arcsine argument of
// magnitude 1 or more, a negative square root), the record is left as it
// was and Solved is false. Directions are not brought into any range.
void WindT_Calculate(WindRecord& WindData, float Pi, bool& Solved);

// How the wind pages take an entry. The output rows out1 and out2 are
// emptied (NoValue) first, also when the entry is then refused. A direction
// row takes 1 to 360 and refuses anything else with a message; the output
// rows refuse every entry and the other rows a negative one, with a beep.
// A taken entry is stored in row Index. False when the entry was refused.
bool TakeWindEntry(PageContext& c, int Index, bool directionRow, int out1, int out2);

// Whether an entered direction lies within 1 to 360 degrees; tells the
// person so when it does not.
bool DirectionInRange(PageContext& c, double v);

// A double rounded to single precision; values beyond its range become an
// infinity of their sign.
float ToSingle(double x);

} // namespace vex
