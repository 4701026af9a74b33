#pragma once
#include "regional.h"

#include <ostream>
#include <string>

namespace vex {

// The regional number symbols of a locale by Qt's own locale data
// ("de_DE", "fr_FR"), from the table the build writes from that data; an
// empty name means the user's, as the system keeps them. A name that Qt does
// not know (an unknown language, or a territory it replaces by another) gets
// a line on `warnings` naming the locale whose symbols are used instead.
Regional RegionalSettings(const std::string& localeName, std::ostream& warnings);

} // namespace vex
