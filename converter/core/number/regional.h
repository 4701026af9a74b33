#pragma once
#include <string>

namespace vex {

// The regional number symbols, passed around as a value: nothing in the core
// reads the locale by itself. Both symbols are UTF-8 text of one character
// (French grouping is U+202F, three bytes).
struct Regional {
    std::string decimal = ".";
    std::string group = ",";
};

} // namespace vex
