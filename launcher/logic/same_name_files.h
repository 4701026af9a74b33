#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vex::launcher {

// Names of one folder listing that are equal without regard to case are one
// file for the install, as they are on the suite's home platform: of each
// such set only the file modified last is installed (of equally new ones
// the first listed), the others are left where they are. Only the names
// for which `considered` gives true take part. Gives, for each name of
// `names` (files of `folder`), whether it is left.
std::vector<bool> LeftForNewerNamesake(const std::string& folder, const std::vector<std::string>& names,
                                       const std::function<bool(std::size_t)>& considered);

} // namespace vex::launcher
