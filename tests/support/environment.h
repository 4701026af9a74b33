#pragma once
// The environment of a child process: the test's own, with some variables
// set or removed.
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace vex::test {

// "NAME=value" entries of the test's environment after `changes`: a value
// sets the variable, std::nullopt removes it.
inline std::vector<std::string> EnvironmentWith(const std::map<std::string, std::optional<std::string>>& changes)
{
    std::map<std::string, std::string> all;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos)
            all[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            all[name] = *value;
        else
            all.erase(name);
    }
    std::vector<std::string> text;
    for (const auto& [name, value] : all)
        text.push_back(name + "=" + value);
    return text;
}

} // namespace vex::test
