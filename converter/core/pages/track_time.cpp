#include "track_time.h"

#include "degree_sign.h"
#include "row_captions.h"
#include "staged_tags.h"
#include "wind_solver.h"

namespace vex {

namespace {

// Kilometres per nautical mile: the figure the Distance and Speed pages
// convert with, so a leg reads the same on every page.
constexpr double kKmPerNm = 1.851999692;

// Rows 6, 5, 4, 7 and 8 against wind-record slots 2 to 6.
constexpr int kRowOfSlot[] = {0, 0, 6, 5, 4, 7, 8};

// The track and the wind direction as directions, the elapsed time as h:mm.
void Captions(RowCaptions& r)
{
    r.ThreeDigits(5);
    r.ThreeDigits(7);
    r.HoursMinutes(3);
}

} // namespace

void Convert_TrackTime(PageContext& c, int& Index)
{
    const ConverterState& s = c.s;
    const double v = s.EnteredValue;
    if (v < 0) {
        c.Beep();
        return;
    }
    if ((Index == 5 || Index == 7) && !DirectionInRange(c, v))
        return;
    // The rows and the wind record are worked on as copies: a result beyond
    // the range of a double (only calculator-built values reach it) refuses
    // the whole entry, rather than showing a wrong figure.
    StagedTags t(s);
    WindRecord wind = c.Own<WindPagesRecord>().WindData;

    if (Index == 1)
        t.Store(2, v / kKmPerNm);
    else if (Index == 2)
        t.Store(1, v * kKmPerNm);
    t.Store(Index, v);

    // The heading is never given here, so the wind solve finds either the
    // TAS (from the ground speed) or the ground speed (from the TAS).
    wind[1] = NoValue;
    for (int slot = 2; slot <= 6; ++slot) {
        const double x = t.T(kRowOfSlot[slot]);
        wind[static_cast<size_t>(slot)] = x > 0 ? ToSingle(x) : NoValue;
    }
    bool solved = false;
    WindT_Calculate(wind, s.Pi, solved);
    if (solved)
        for (int slot = 2; slot <= 6; ++slot)
            t.StoreSingle(kRowOfSlot[slot], wind[static_cast<size_t>(slot)]);

    const double distance = t.T(2);
    const double time = t.T(3);
    const double speed = t.T(4);
    if (distance > 0) {
        if (speed > 0)
            t.Store(3, distance / speed);
        else if (time > 0)
            t.Store(4, distance / time);
    } else if (speed > 0 && time > 0) {
        const double nm = speed * time;
        t.Store(2, nm);
        t.Store(1, nm * kKmPerNm);
    }
    if (!t.Storable()) {
        c.Beep();
        return;
    }
    t.CommitTo(c.rows);
    c.Own<WindPagesRecord>().WindData = wind;
}

const PageDefinition& TrackTimePage()
{
    static const PageDefinition page{
        .title = "Track Time",
        .menuCaption = "Track Time",
        .artwork = "track_time",
        .menuPlace = 15,
        .units = {"", "Distance - km", "Distance - nm", "Elapse Time - h:mm", "Ground Speed - kt",
                  "Track (Course) - " DEGREE_SIGN, "TAS - kt", "Wind Direction - " DEGREE_SIGN, "Wind Speed - kt"},
        .convert = Convert_TrackTime,
        .captions = Captions,
    };
    return page;
}

} // namespace vex
