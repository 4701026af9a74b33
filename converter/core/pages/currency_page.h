#pragma once
#include "converter_state.h"

namespace vex {

// The "Set" button: asks for the own currency's name and code, stores them,
// offers a download and rebuilds the page; refuses a code that is not three
// usable characters with "Invalid Currency".
void SetOwnCurrency(PageContext& c);

} // namespace vex
