#include "altitudes.h"

#include "degree_sign.h"
#include "row_captions.h"
#include "staged_tags.h"

#include <array>
#include <cmath>

namespace vex {

namespace {

enum AltitudeRow : int {
    Elevation = 1, Qnh, Oat, DewPoint, PressureAlt, DensityAlt, IsaDev, CloudBase
};

// The troposphere of the standard atmosphere (ICAO Doc 7488), in feet,
// hectopascals and degrees.
constexpr double kK = 145442.16;  // ft
constexpr double kN = 0.190263;
constexpr double kM = 0.234969;   // n / (1 - n)
constexpr double kLapse = 0.0019812; // degrees Celsius per foot
constexpr double kSeaLevelHpa = 1013.25;
constexpr double kSeaLevelC = 15;
constexpr double kSeaLevelK = 288.15;
constexpr double kZeroCelsiusK = 273.15;
// 1,000 ft of cloud base for each 2.5 degrees of spread.
constexpr double kFtPerDegreeOfSpread = 400;
// The highest temperature the page takes, and so the highest dew point while
// no temperature is set.
constexpr double kHighestOat = 60;

using SetRows = std::array<bool, kRowCount + 1>;

bool IsResultRow(int row)
{
    return row >= PressureAlt && row <= CloudBase;
}

bool Within(double v, double lowest, double highest)
{
    return v >= lowest && v <= highest;
}

// The message that refuses `v` in input row `row`, or nullptr when the row
// takes it. A dew point may not lie above the temperature when one is set.
const char* RangeProblem(int row, double v, const StagedTags& t, const SetRows& set)
{
    switch (row) {
    case Elevation:
        return Within(v, -1500, 20000) ? nullptr : "Invalid elevation (range -1500 - 20000 ft)";
    case Qnh:
        return Within(v, 800, 1100) ? nullptr : "Invalid QNH (range 800 - 1100 hPa)";
    case Oat:
        return Within(v, -90, kHighestOat) ? nullptr : "Invalid temperature (range -90 - 60 " DEGREE_SIGN "C)";
    case DewPoint:
        return Within(v, -90, set[Oat] ? t.T(Oat) : kHighestOat) ? nullptr
                                                                   : "Invalid dew point (range -90 " DEGREE_SIGN "C - OAT)";
    default:
        return nullptr;
    }
}

// The formulas keep their written order of operations.
double PressureAltitude(double elevation, double qnh)
{
    return kK * (1 - std::pow(qnh / kSeaLevelHpa, kN) * (1 - elevation / kK));
}

double StationPressure(double pressureAlt)
{
    return kSeaLevelHpa * std::pow(1 - pressureAlt / kK, 1 / kN);
}

double IsaDeviation(double pressureAlt, double oat)
{
    return oat - (kSeaLevelC - kLapse * pressureAlt);
}

// The vapour pressure at dew point Td, hPa.
double VapourPressure(double dewPoint)
{
    return 6.11 * std::pow(10.0, 7.5 * dewPoint / (237.7 + dewPoint));
}

// Moist air is lighter than dry air of the same pressure and temperature:
// with a dew point the virtual temperature takes the place of the
// temperature.
double DensityAltitude(double pressureAlt, double oat, const double* dewPoint)
{
    const double p = StationPressure(pressureAlt);
    const double tv = dewPoint ? (oat + kZeroCelsiusK) / (1 - 0.378 * VapourPressure(*dewPoint) / p)
                               : oat + kZeroCelsiusK;
    const double sigma = (p / kSeaLevelHpa) / (tv / kSeaLevelK);
    return kK * (1 - std::pow(sigma, kM));
}

double CloudBaseAboveGround(double oat, double dewPoint)
{
    return (oat - dewPoint) * kFtPerDegreeOfSpread;
}

// Every result from the inputs set; a result without its inputs is unset
// and holds "0". Density altitude and ISA deviation take pressure altitude
// as computed, not as read back from its 15-digit text, so no rounding of
// an intermediate result reaches their last digits.
void ComputeResults(StagedTags& t, SetRows& set)
{
    for (int n = PressureAlt; n <= CloudBase; ++n) {
        t.Store(n, 0);
        set[static_cast<size_t>(n)] = false;
    }
    if (set[Elevation] && set[Qnh]) {
        const double pa = PressureAltitude(t.T(Elevation), t.T(Qnh));
        t.Store(PressureAlt, pa);
        set[PressureAlt] = true;
        if (set[Oat]) {
            const double dewPoint = t.T(DewPoint);
            t.Store(IsaDev, IsaDeviation(pa, t.T(Oat)));
            t.Store(DensityAlt, DensityAltitude(pa, t.T(Oat), set[DewPoint] ? &dewPoint : nullptr));
            set[IsaDev] = true;
            set[DensityAlt] = true;
        }
    }
    if (set[Oat] && set[DewPoint]) {
        t.Store(CloudBase, CloudBaseAboveGround(t.T(Oat), t.T(DewPoint)));
        set[CloudBase] = true;
    }
}

constexpr std::array<const char*, kRowCount + 1> kFormats{
    "", "#,##0", "0.0", "0.0", "0.0", "#,##0", "#,##0", "0.0", "#,##0",
};

} // namespace

// An entry goes into an input row when it is in range, else a message box
// refuses it and nothing changes. Every result is then computed afresh.
void Convert_Altitudes(PageContext& c, int& Index)
{
    if (Index < Elevation || Index > DewPoint)
        return; // results take no entry; the frame beeps before calling
    SetRows set{};
    for (int n = 1; n <= kRowCount; ++n)
        set[static_cast<size_t>(n)] = c.rows[static_cast<size_t>(n)].set;
    StagedTags t(c.s);
    const double ev = c.s.EnteredValue;
    if (const char* problem = RangeProblem(Index, ev, t, set)) {
        c.PageMessage(MsgIcon::Exclamation, problem);
        return;
    }
    t.Store(Index, ev);
    set[static_cast<size_t>(Index)] = true;
    // A temperature below the dew point makes the dew point meaningless;
    // the person is told, as a value given is gone.
    const bool dewPointCleared = Index == Oat && set[DewPoint] && t.T(Oat) < t.T(DewPoint);
    if (dewPointCleared) {
        t.Store(DewPoint, 0);
        set[DewPoint] = false;
    }
    ComputeResults(t, set);
    if (!t.Storable()) {
        c.Beep();
        return;
    }
    t.CommitTo(c.rows);
    for (int n = 1; n <= kRowCount; ++n)
        c.rows[static_cast<size_t>(n)].set = set[static_cast<size_t>(n)];
    if (dewPointCleared)
        c.PageNotice("The dew point was above the new OAT and has been cleared.");
}

void AltitudeCaptions(RowCaptions& r)
{
    for (int n = 1; n <= kRowCount; ++n)
        r.Fixed(n, kFormats[static_cast<size_t>(n)]);
}

const PageDefinition& AltitudesPage()
{
    static const PageDefinition page{
        .title = "Altitudes",
        .menuCaption = "Altitudes",
        .artwork = "altitudes",
        // The first button of the seventh menu line; no function key is free.
        .menuPlace = 19,
        .units = {"", "Elevation - ft", "QNH - hPa", "OAT - " DEGREE_SIGN "C", "Dew Point - " DEGREE_SIGN "C",
                  "Pressure Alt. - ft", "Density Alt. - ft", "ISA Dev. - " DEGREE_SIGN "C", "Cloud Base - ft"},
        .convert = Convert_Altitudes,
        .resultOnly = IsResultRow,
        // Every row takes its caption from AltitudeCaptions: the digits
        // button does not change this page's formats.
        .renderedRows = 0,
        .captions = AltitudeCaptions,
    };
    return page;
}

} // namespace vex
