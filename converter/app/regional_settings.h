#pragma once
#include "regional.h"

#include <string>

namespace vex {

// The regional number symbols of a locale by Qt's own locale data
// ("de_DE", "fr_FR"); an empty name means the user's, from the environment.
Regional RegionalSettings(const std::string& localeName);

} // namespace vex
