#pragma once
// Sets (or, with nullptr, removes) an environment variable for the life of
// the object and restores the previous value afterwards.
#include "environment_variables.h"

#include <optional>
#include <string>

namespace vex::test {

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value)
        : name_(name), old_(platform::EnvironmentValue(name))
    {
        platform::SetEnvironmentValue(name_, value ? std::optional<std::string>(value) : std::nullopt);
    }
    ScopedEnv(const char* name, const std::string& value) : ScopedEnv(name, value.c_str()) {}
    ~ScopedEnv() { platform::SetEnvironmentValue(name_, old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

} // namespace vex::test
