#include "environment_variables.h"

#include "wide_text.h"

#include <cstdlib>

namespace vex::platform {

// The C runtime's wide copy of the environment: what the runtime's getenv
// and a started program see, kept in step with the system's by _wputenv_s.
std::optional<std::string> EnvironmentValue(const std::string& name)
{
    if (const wchar_t* value = ::_wgetenv(win32::Wide(name).c_str()))
        return win32::Utf8(value);
    return std::nullopt;
}

void SetEnvironmentValue(const std::string& name, const std::optional<std::string>& value)
{
    // An empty value removes a variable here; a set but empty one does not
    // exist on this system.
    (void)::_wputenv_s(win32::Wide(name).c_str(), value ? win32::Wide(*value).c_str() : L"");
}

} // namespace vex::platform
