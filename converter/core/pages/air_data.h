#pragma once
#include <optional>

// The standard-atmosphere relations of the Mach and airspeed page. Speeds in
// knots, temperatures in degrees Celsius, altitude in feet. Each relation
// gives nothing where it has no value: the square root of a negative
// number, a division by zero, a temperature at or below absolute zero, or
// a result that is not a finite number.
namespace vex::airdata {

// Speed of sound at sea level, knots; the relations use A = a0^2 and take
// a0 back as the square root of A.
constexpr double kSeaLevelSoundSpeed = 661.2454985;
// From this pressure altitude up the upper-layer pressure formula applies.
constexpr double kTropopauseFt = 36089;
// Absolute zero in degrees Celsius.
constexpr double kAbsoluteZero = -273.15;

double SoundSpeedSquared(); // A

// delta: the pressure ratio at a pressure altitude.
double PressureRatio(double altitudeFt);
// theta: the temperature ratio of a static air temperature (against 288 K).
std::optional<double> TemperatureRatio(double sat);

std::optional<double> EasFromCas(double cas, double delta, double A);
std::optional<double> CasFromEas(double eas, double delta, double A);
std::optional<double> TasFromMach(double mach, double theta, double A);
std::optional<double> MachFromTas(double tas, double theta, double A);
std::optional<double> EasFromTas(double tas, double delta, double theta);
std::optional<double> TasFromEas(double eas, double delta, double theta);

// Kr: the recovery factor of the temperature probe.
std::optional<double> TatFromSatMach(double sat, double mach, double kr);
std::optional<double> SatFromTatMach(double tat, double mach, double kr);
std::optional<double> MachFromTemperatures(double tat, double sat, double kr);
// The ram rise without Mach: (TAS / 87.1)^2.
std::optional<double> SatFromTatTas(double tat, double tas);

} // namespace vex::airdata
