#pragma once
#include <optional>
#include <string>

namespace vex::platform {

// The process's environment variables, names and values in UTF-8.

// The value of `name`; nothing when it is not set.
std::optional<std::string> EnvironmentValue(const std::string& name);

// Sets `name` to `value`, or removes it when `value` is nothing.
void SetEnvironmentValue(const std::string& name, const std::optional<std::string>& value);

} // namespace vex::platform
