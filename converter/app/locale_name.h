#pragma once
#include <string>

namespace vex {

// The parts of a locale name such as "de_DE.UTF-8@euro", "sr-Latn-RS" or
// "es_419", read by the rules of Qt's locale names: tags of ASCII letters and
// digits between "_", "-", "." or "@"; the first tag is the language (2 or 3
// characters), then a script code if the next tag is one exactly
// ("Latn"), then the territory. Whatever follows is not read.
struct LocaleNameParts {
    bool language = false; // false: the name names no language (the C locale)
    std::string languageCode, scriptCode, territoryCode;
};

// `isScript` tells whether a tag is a script code exactly as written.
LocaleNameParts SplitLocaleName(const std::string& name, bool (*isScript)(const std::string&));

// A locale name without its character set or modifier ("de_DE" of
// "de_DE.UTF-8@euro"): what stands before any "." or "@".
std::string BareLocaleName(const std::string& name);

// The text with its ASCII letters upper-cased (or lower-cased); every other
// byte stays: locale names compare so, whatever the C library's locale.
std::string AsciiCased(std::string text, bool upper);

// The territory a locale name asks for, upper-cased ("DE" of "de_DE.UTF-8",
// "419" of "es_419"): the last of its "_" or "-" parts before any "." or "@",
// when that is two letters or three digits; empty when there is none.
// A character beyond ASCII counts as a letter: such a part names no
// territory that the table knows.
std::string RequestedTerritory(const std::string& name);

} // namespace vex
