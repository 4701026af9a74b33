#pragma once
#include <cstdint>

// The shapes of the regional table that the build writes from Qt's locale
// data (regional_table_writer), shared by the writer and the reader.
namespace vex::regional_table {

inline constexpr int kNameRoom = 16;  // a locale name as Qt gives it: "de_DE", "ksh_DE"
inline constexpr int kCodeRoom = 5;   // a language, script or territory code
inline constexpr int kSymbolRoom = 8; // one symbol, UTF-8

// One locale's name, territory code and number symbols, as UTF-8 texts.
struct LocaleSymbols {
    char name[kNameRoom];
    char territory[kCodeRoom];
    char decimal[kSymbolRoom];
    char group[kSymbolRoom];
};

// A code and the number Qt gives what it names.
struct Code {
    char code[kCodeRoom];
    std::uint16_t id;
};

// The locale (index into the locales) of a language with a script and a
// territory, 0 for either meaning none given.
struct Resolution {
    std::uint16_t language, script, territory, locale;
};

} // namespace vex::regional_table
