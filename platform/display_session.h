#pragma once

namespace vex::platform {

// Whether a window can be shown: a desktop session is named by DISPLAY
// (X11) or WAYLAND_DISPLAY, or QT_QPA_PLATFORM picks the window system
// (offscreen, vnc, ...) by hand. Empty values count as unset.
bool DisplaySessionFound();

} // namespace vex::platform
