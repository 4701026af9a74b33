/*
 * Reads and sets environment variables of this process. An empty optional means unset, while a
 * variable set to "" reads back as an empty string.
 */
#include "environment_variables.h"

#include <cstdlib>

namespace vex::platform {

std::optional<std::string> EnvironmentValue(const std::string& name)
{
    if (const char* value = std::getenv(name.c_str()))
        return std::string(value);
    return std::nullopt;
}

void SetEnvironmentValue(const std::string& name, const std::optional<std::string>& value)
{
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}

} // namespace vex::platform
