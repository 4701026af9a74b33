#pragma once
#include <string>

namespace vex::platform {

// The name a copy onto `target` is written under before it takes the
// target's place: hidden (a leading dot), so that folder listings never show
// a copy in progress; in the target's folder, so that the last step is a
// rename; fixed per target, so that a copy cut off by a crash is simply
// redone next time. A long name is shortened, with a hash of it kept.
std::string TemporaryCopyName(const std::string& target);

} // namespace vex::platform
