// The Track Time page: distance, elapsed time and ground speed on a leg,
// with the ground speed (or the TAS) found from the wind.
#include "number_text.h"
#include "page_routines.h"
#include "wind_solver.h"

namespace vex {

namespace {

// Kilometres per nautical mile as the page has always used it.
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
    if (Index == 1) {
        c.SetTag(2, v / kKmPerNm);
    } else if (Index == 2) {
        c.SetTag(1, v * kKmPerNm);
    } else if ((Index == 5 || Index == 7) && (v < 1 || v > 360)) {
        c.PageMessage(MsgIcon::Exclamation, "Invalid direction (range 1 - 360\xC2\xB0)");
        return;
    }
    c.SetTag(Index, v);

    // The heading is never given here, so the wind solve finds either the
    // TAS (from the ground speed) or the ground speed (from the TAS).
    s.WindData[1] = NoValue;
    for (int slot = 2; slot <= 6; ++slot) {
        const double x = c.TagValue(kRowOfSlot[slot]);
        s.WindData[static_cast<size_t>(slot)] = x > 0 ? static_cast<float>(x) : NoValue;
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
            c.SetTag(3, distance / speed);
        else if (time > 0)
            c.SetTag(4, distance / time);
    } else if (speed > 0 && time > 0) {
        const double nm = speed * time;
        c.SetTag(2, nm);
        c.SetTag(1, nm * kKmPerNm);
    }
}

} // namespace vex
