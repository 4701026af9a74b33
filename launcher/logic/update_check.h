#pragma once
#include "launcher_state.h"
#include "launcher_ui.h"

#include <cstdint>
#include <string>

namespace vex::launcher {

// Whether the suite's support folder holds a file newer than the stamp of
// the last installed update (section "vexSoft", key "Update" of
// BaseFolder/tech/vexsoft.ini). Shows the hourglass (left on for the
// install), warns once when the stamp is missing (then counts it as 0)
// unless the suite has neither an update waiting nor the logbook program,
// and makes the progress controls visible when an update waits.
bool Update_Check(const LauncherState& state, LauncherUi& ui);

// The stored stamp text as a number: its leading numeric part rounded to
// the nearest whole number (halves to even); empty, non-numeric text and
// values beyond a 32-bit integer give 0, so the update runs again and the
// stamp is rewritten.
std::int64_t StoredStampValue(const std::string& text);

} // namespace vex::launcher
