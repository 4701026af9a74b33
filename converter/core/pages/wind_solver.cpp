#include "wind_solver.h"

#include "trigonometry.h"

#include <cmath>
#include <limits>
#include <optional>

namespace vex {

double ArcSin(double x)
{
    const double s = std::sqrt(1 - x * x);
    return std::atan(x / s);
}

namespace {

bool Known(float v) { return v > NoValue; }

// The third side of a triangle from two sides and the angle between them,
// or nothing when rounding leaves a negative value under the root.
std::optional<double> ThirdSide(double p, double q, double angle)
{
    const double square = std::pow(p, 2) + std::pow(q, 2) - 2 * p * q * platform::Cosine(angle);
    if (!(square >= 0))
        return std::nullopt;
    return std::sqrt(square);
}

// ArcSin where it is defined; nothing for an argument of magnitude 1 or
// more (or not a number, after a division by zero).
std::optional<double> CheckedArcSin(double x)
{
    if (!(std::fabs(x) < 1))
        return std::nullopt;
    return ArcSin(x);
}

// Works on a copy of the record: the caller's record changes only when a
// rule has produced a full, finite set of values.
class Solver {
public:
    Solver(const WindRecord& record, float pi) : w_(record), pi_(pi)
    {
        hdg_ = Radians(w_[1]);
        crs_ = Radians(w_[3]);
        wd_ = Radians(w_[5]);
    }

    bool Solve()
    {
        bool done = false;
        if (Known(w_[2]) && Known(hdg_)) {
            if (Known(wd_) && Known(w_[6]))
                done = Rule1();
            else if (Known(w_[4]) && Known(crs_))
                done = Rule2();
            else
                return false;
        } else if (Known(wd_) && Known(w_[6]) && Known(w_[4]) && Known(crs_)) {
            done = Rule3();
        } else if (Known(wd_) && Known(w_[6]) && Known(w_[2]) && Known(crs_)) {
            done = Rule4();
        }
        if (!done)
            return false;
        w_[8] = ToSingle(D(w_[4]) - D(w_[2]));
        w_[1] = Degrees(hdg_);
        w_[3] = Degrees(crs_);
        w_[5] = Degrees(wd_);
        w_[7] = Degrees(w_[7]);
        for (size_t n = 1; n < w_.size(); ++n)
            if (!std::isfinite(w_[n]))
                return false;
        return true;
    }

    const WindRecord& Record() const { return w_; }

private:
    static double D(float v) { return static_cast<double>(v); }

    float Radians(float degrees) const
    {
        if (degrees == NoValue)
            return NoValue;
        return ToSingle(D(degrees) / 180 * D(pi_));
    }
    float Degrees(float radians) const { return ToSingle(D(radians) * 180 / D(pi_)); }

    // Heading, TAS and wind known: course and ground speed.
    bool Rule1()
    {
        const double pi = D(pi_);
        const float a = ToSingle(2 * pi - D(wd_) + D(hdg_));
        const auto gs = ThirdSide(D(w_[2]), D(w_[6]), D(a));
        if (!gs)
            return false;
        w_[4] = ToSingle(*gs);
        if (w_[4] == 0)
            return false;
        const auto da = CheckedArcSin(D(w_[6]) * platform::Sine(D(a)) / D(w_[4]));
        if (!da)
            return false;
        w_[7] = ToSingle(*da);
        crs_ = ToSingle(D(hdg_) + D(w_[7]));
        return true;
    }

    // Heading, TAS, course and ground speed known: the wind.
    bool Rule2()
    {
        const double pi = D(pi_);
        const float a = ToSingle(D(crs_) - D(hdg_));
        const auto wv = ThirdSide(D(w_[2]), D(w_[4]), D(a));
        if (!wv)
            return false;
        w_[6] = ToSingle(*wv);
        if (w_[6] == 0)
            return false;
        const double tas = D(w_[2]), gs = D(w_[4]);
        const auto r = CheckedArcSin((tas * platform::Cosine(D(hdg_)) - gs * platform::Cosine(D(crs_))) / D(w_[6]));
        if (!r)
            return false;
        const double groundEast = gs * platform::Sine(D(crs_));
        const double airEast = tas * platform::Sine(D(hdg_));
        // A ground vector west of the air vector: the wind blows from the east.
        if (groundEast < airEast)
            wd_ = ToSingle(pi - *r - pi / 2);
        else
            wd_ = ToSingle(pi + *r + pi / 2);
        w_[7] = ToSingle(D(crs_) - D(hdg_));
        return true;
    }

    // Wind, ground speed and course known: TAS and heading.
    bool Rule3()
    {
        const double pi = D(pi_);
        const float a = ToSingle(pi - D(wd_) + D(crs_));
        const auto tas = ThirdSide(D(w_[4]), D(w_[6]), D(a));
        if (!tas)
            return false;
        w_[2] = ToSingle(*tas);
        if (w_[2] == 0)
            return false;
        const auto da = CheckedArcSin(D(w_[6]) * platform::Sine(D(a)) / D(w_[2]));
        if (!da)
            return false;
        w_[7] = ToSingle(-*da);
        hdg_ = ToSingle(D(crs_) - D(w_[7]));
        return true;
    }

    // Wind, TAS and course known: heading and ground speed.
    bool Rule4()
    {
        const double pi = D(pi_);
        const float a = ToSingle(pi - D(wd_) + D(crs_));
        const auto da = CheckedArcSin(D(w_[6]) * platform::Sine(D(a)) / D(w_[2]));
        if (!da)
            return false;
        w_[7] = ToSingle(-*da);
        const float b = ToSingle(pi - std::fabs(D(w_[7])) - std::fabs(pi - std::fabs(D(wd_) - D(crs_))));
        const auto gs = ThirdSide(D(w_[2]), D(w_[6]), D(b));
        if (!gs)
            return false;
        w_[4] = ToSingle(*gs);
        hdg_ = ToSingle(D(crs_) - D(w_[7]));
        return true;
    }

    WindRecord w_;
    float pi_;
    // Heading, course and wind direction in radians.
    float hdg_ = NoValue, crs_ = NoValue, wd_ = NoValue;
};

} // namespace

void WindT_Calculate(WindRecord& WindData, float Pi, bool& Solved)
{
    Solved = false;
    Solver solver(WindData, Pi);
    if (!solver.Solve())
        return;
    WindData = solver.Record();
    Solved = true;
}

bool TakeWindEntry(PageContext& c, int Index, bool directionRow, int out1, int out2)
{
    c.SetTag(out1, NoValue);
    c.SetTag(out2, NoValue);

    const double v = c.s.EnteredValue;
    if (directionRow) {
        if (!DirectionInRange(c, v))
            return false;
    } else if (Index == out1 || Index == out2 || v < 0) {
        c.Beep();
        return false;
    }
    c.SetTag(Index, v);
    return true;
}

bool DirectionInRange(PageContext& c, double v)
{
    if (v < 1 || v > 360) {
        c.PageMessage(MsgIcon::Exclamation, "Invalid direction (range 1 - 360\xC2\xB0)");
        return false;
    }
    return true;
}

float ToSingle(double x)
{
    // Beyond the range of a single the conversion itself is undefined; an
    // infinity makes the solver report no solution instead.
    if (x > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    if (x < -std::numeric_limits<float>::max())
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(x);
}

} // namespace vex
