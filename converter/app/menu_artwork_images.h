#pragma once

namespace vex {

// Makes the page menu's images that the build rendered (when it rendered
// them) available to the window's Artwork. Called once before the window.
void RegisterMenuArtworkImages();

} // namespace vex
