// The Track Time page: distance, elapsed time and ground speed on a leg,
// with the ground speed (or the TAS) found from the wind.
#include "number_text.h"
#include "page_routines.h"
#include "staged_tags.h"
#include "wind_solver.h"

namespace vex {

namespace {

// Kilometres per nautical mile: the figure the Distance and Speed pages
// convert with, so a leg reads the same on every page.
constexpr double kKmPerNm = 1.851999692;

// Rows 6, 5, 4, 7 and 8 against wind-record slots 2 to 6.
constexpr int kRowOfSlot[] = {0, 0, 6, 5, 4, 7, 8};

} // namespace

void Convert_TrackTime(PageContext& c, int& Index)
{
    ConverterState& s = c.s;
    const double v = s.EnteredValue;
    if (v < 0) {
        c.Beep();
        return;
    }
    if ((Index == 5 || Index == 7) && !DirectionInRange(c, v))
        return;
    // A result beyond the range of a double (only calculator-built values
    // reach it) refuses the whole entry: the page and the wind record stay
    // as they were, rather than showing a wrong figure.
    const auto savedRows = s.rows;
    const auto savedWind = s.WindData;
    bool overflow = false;
    auto put = [&](int n, double x) {
        c.SetTag(n, x);
        if (!StorableNumberText(x, s.rows[static_cast<size_t>(n)].tag, s.regional))
            overflow = true;
    };

    if (Index == 1)
        put(2, v / kKmPerNm);
    else if (Index == 2)
        put(1, v * kKmPerNm);
    put(Index, v);

    // The heading is never given here, so the wind solve finds either the
    // TAS (from the ground speed) or the ground speed (from the TAS).
    s.WindData[1] = NoValue;
    for (int slot = 2; slot <= 6; ++slot) {
        const double x = c.TagValue(kRowOfSlot[slot]);
        s.WindData[static_cast<size_t>(slot)] = x > 0 ? ToSingle(x) : NoValue;
    }
    bool solved = false;
    WindT_Calculate(s.WindData, s.Pi, solved);
    if (solved)
        for (int slot = 2; slot <= 6; ++slot)
            s.rows[static_cast<size_t>(kRowOfSlot[slot])].tag =
                NumberTextSingle(s.WindData[static_cast<size_t>(slot)], s.regional);

    const double distance = c.TagValue(2);
    const double time = c.TagValue(3);
    const double speed = c.TagValue(4);
    if (distance > 0) {
        if (speed > 0)
            put(3, distance / speed);
        else if (time > 0)
            put(4, distance / time);
    } else if (speed > 0 && time > 0) {
        const double nm = speed * time;
        put(2, nm);
        put(1, nm * kKmPerNm);
    }
    if (overflow) {
        s.rows = savedRows;
        s.WindData = savedWind;
        c.Beep();
    }
}

} // namespace vex
