// The Mach and airspeed page: Mach, CAS, EAS and TAS at a pressure altitude,
// and static against total air temperature through the recovery factor.
#include "mach_airspeeds.h"

#include "air_data.h"
#include "degree_sign.h"
#include "number_text.h"

#include <cmath>
#include <string>

namespace vex {

namespace {

using namespace airdata;

enum MachRow { Alt = 1, Mach = 2, Sat = 3, Cas = 4, Tat = 5, Eas = 6, Kr = 7, Tas = 8 };

// The page keeps nothing but its rows' texts: every result is written as
// number text into its row and the later steps read it back from there.
// Each step returns false when a relation has no value; the caller then
// puts every row back as it was.
class MachPage {
public:
    explicit MachPage(PageContext& c) : c_(c), A_(SoundSpeedSquared()) {}

    bool Run(int index)
    {
        for (int n : {Mach, Cas, Eas, Tas})
            Tag(n) = "0";
        if (V(Kr) == 0 || V(Kr) > 1)
            Tag(Kr) = "1";
        c_.SetTag(index, c_.s.EnteredValue);
        if (V(Mach) == 0 && V(Cas) == 0 && V(Eas) == 0 && V(Tas) == 0)
            return true; // an altitude, temperature or Kr waits for a speed
        delta_ = PressureRatio(V(Alt));

        if (V(Sat) != 0) {
            if (V(Tat) != 0 && V(Mach) == 0 && !Put(Mach, MachFromTemperatures(V(Tat), V(Sat), V(Kr))))
                return false;
        } else if (V(Tat) == 0) {
            // No temperature: only the speeds that need none.
            if (V(Cas) > 0)
                return Put(Eas, EasFromCas(V(Cas), delta_, A_));
            if (V(Eas) > 0)
                return Put(Cas, CasFromEas(V(Eas), delta_, A_));
            return true;
        } else if (V(Mach) > 0) {
            if (!Put(Sat, SatFromTatMach(V(Tat), V(Mach), V(Kr))))
                return false;
        } else if (V(Tas) > 0) {
            if (!Put(Sat, SatFromTatTas(V(Tat), V(Tas))))
                return false;
        } else if (!SettleTemperatures()) {
            return false;
        }

        if (!FillSpeeds())
            return false;
        if (V(Tat) != 0)
            return true;
        return Put(Tat, TatFromSatMach(V(Sat), V(Mach), V(Kr)));
    }

private:
    std::string& Tag(int n) { return c_.rows[static_cast<size_t>(n)].tag; }
    double V(int n) const { return c_.s.TagValue(n); }
    double Getal(int n) { return CGetal(Tag(n), c_.s.regional); }

    bool Put(int n, std::optional<double> x)
    {
        if (!x)
            return false;
        c_.SetTag(n, *x);
        return true;
    }

    // The speeds from the first one given, in the order Mach, TAS, EAS, CAS.
    bool FillSpeeds()
    {
        const auto theta = TemperatureRatio(V(Sat));
        if (!theta)
            return false;
        const double t = *theta;
        if (V(Mach) > 0)
            return Put(Tas, TasFromMach(V(Mach), t, A_)) && Put(Eas, EasFromTas(V(Tas), delta_, t)) &&
                   Put(Cas, CasFromEas(V(Eas), delta_, A_));
        if (V(Tas) > 0)
            return Put(Mach, MachFromTas(V(Tas), t, A_)) && Put(Eas, EasFromTas(V(Tas), delta_, t)) &&
                   Put(Cas, CasFromEas(V(Eas), delta_, A_));
        if (V(Eas) > 0)
            return Put(Tas, TasFromEas(V(Eas), delta_, t)) && Put(Mach, MachFromTas(V(Tas), t, A_)) &&
                   Put(Cas, CasFromEas(V(Eas), delta_, A_));
        if (V(Cas) > 0)
            return Put(Eas, EasFromCas(V(Cas), delta_, A_)) && Put(Tas, TasFromEas(V(Eas), delta_, t)) &&
                   Put(Mach, MachFromTas(V(Tas), t, A_));
        return true;
    }

    // Only the total air temperature is given, with an EAS or a CAS: the
    // static temperature is found by trying, starting from the total one.
    bool SettleTemperatures()
    {
        const std::string targetText = Tag(Tat);
        const double target = ReadNumberText(targetText, c_.s.regional);
        Tag(Sat) = targetText;
        if (V(Cas) > 0 && !Put(Eas, EasFromCas(V(Cas), delta_, A_)))
            return false;
        for (int pass = 1;; ++pass) {
            const auto theta = TemperatureRatio(Getal(Sat));
            if (!theta)
                return false;
            if (!Put(Tas, TasFromEas(V(Eas), delta_, *theta)) || !Put(Mach, MachFromTas(V(Tas), *theta, A_)) ||
                !Put(Tat, TatFromSatMach(Getal(Sat), V(Mach), V(Kr))))
                return false;
            const double sat = Getal(Sat) + target - Getal(Tat);
            if (!std::isfinite(sat))
                return false;
            c_.SetTag(Sat, sat);
            if (pass == 20 || std::fabs(Getal(Tat) - target) < 0.0025)
                return true;
        }
    }

    PageContext& c_;
    const double A_;
    double delta_ = 0;
};

} // namespace

void Convert_MachAS(PageContext& c, int& Index)
{
    // Only the two temperatures may be negative.
    if (Index != Sat && Index != Tat && c.s.EnteredValue < 0) {
        c.Beep();
        return;
    }
    std::array<std::string, kRowCount + 1> before;
    for (int n = 1; n <= kRowCount; ++n)
        before[static_cast<size_t>(n)] = c.s.rows[static_cast<size_t>(n)].tag;
    if (!MachPage(c).Run(Index)) {
        // Outside the model: the page stays as it was before the entry.
        for (int n = 1; n <= kRowCount; ++n)
            c.rows[static_cast<size_t>(n)].tag = before[static_cast<size_t>(n)];
        c.Beep();
    }
}

const PageDefinition& MachAirspeedsPage()
{
    static const PageDefinition page{
        .title = "Mach - AS",
        .menuCaption = "Mach - AS",
        .artwork = "mach_as",
        .menuPlace = 13,
        .units = {"", "Altitude - feet", "Mach - M", "(OAT) SAT - " DEGREE_SIGN "C", "(IAS) CAS - kt",
                  "(RAT) TAT - " DEGREE_SIGN "C", "EAS - kt", "Recovery Factor - Kr", "TAS - kt"},
        .convert = Convert_MachAS,
    };
    return page;
}

} // namespace vex
