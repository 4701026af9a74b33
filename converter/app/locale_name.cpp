/*
 * Reads locale names with ASCII-only tests and casing, so the result does not depend on the C
 * library's locale. SplitLocaleName walks the tags left to right through a small state machine:
 * language, then script or territory, then stop. RequestedTerritory strips the name with
 * BareLocaleName, splits it again on "_" and "-" only, checks the shape of the last part and
 * upper-cases it.
 */
#include "locale_name.h"

#include <vector>

namespace vex {

namespace {

bool AsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool Separator(char c)
{
    return c == '_' || c == '-' || c == '.' || c == '@';
}

} // namespace

LocaleNameParts SplitLocaleName(const std::string& name, bool (*isScript)(const std::string&))
{
    enum class Expect { Language, Script, Territory, Nothing };
    LocaleNameParts parts;
    Expect expect = Expect::Language;
    size_t at = 0;
    // Stops when the text runs out or a territory has been taken; "de_DE.UTF-8" reads "de", then
    // "DE" as territory, and never reaches "UTF-8".
    while (at < name.size() && expect != Expect::Nothing) {
        size_t end = at;
        while (end < name.size() && !Separator(name[end]))
            ++end;
        const std::string tag = name.substr(at, end - at);
        bool valid = !tag.empty();
        for (char c : tag)
            valid = valid && AsciiLetterOrDigit(c);
        // An empty tag ("de__DE") or one with other bytes ends the reading; what was taken so far
        // stays.
        if (!valid)
            break;
        const bool more = end < name.size();
        at = more ? end + 1 : end;
        switch (expect) {
        case Expect::Language:
            // A first tag of one letter, such as "C", or of four letters gives empty parts with
            // language false.
            if (tag.size() != 2 && tag.size() != 3)
                return {};
            parts.languageCode = tag;
            expect = more ? Expect::Script : Expect::Nothing;
            break;
        case Expect::Script:
            // In "sr-Latn-RS" the tag "Latn" is a script and "RS" follows as territory; in
            // "es_419" the tag is no script, so it is taken as territory at once.
            if (isScript(tag)) {
                parts.scriptCode = tag;
                expect = more ? Expect::Territory : Expect::Nothing;
                break;
            }
            parts.territoryCode = tag;
            expect = Expect::Nothing;
            break;
        case Expect::Territory:
            parts.territoryCode = tag;
            expect = Expect::Nothing;
            break;
        case Expect::Nothing:
            break;
        }
    }
    // True once a language tag was accepted; an empty name or an invalid first tag leaves it
    // false.
    parts.language = expect != Expect::Language;
    return parts;
}

std::string BareLocaleName(const std::string& name)
{
    const std::string beforeDot = name.substr(0, name.find('.'));
    return beforeDot.substr(0, beforeDot.find('@'));
}

std::string AsciiCased(std::string text, bool upper)
{
    for (char& c : text) {
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string RequestedTerritory(const std::string& name)
{
    const std::string bare = BareLocaleName(name);
    // The parts between "_" and "-", counted in UTF-16 units as the locale
    // names of the window toolkit are; a lead byte of UTF-8 starts a unit.
    std::vector<std::string> parts(1);
    for (char c : bare) {
        if (c == '_' || c == '-') {
            parts.emplace_back();
            continue;
        }
        parts.back() += c;
    }
    // Empty parts from doubled or trailing separators are dropped, so "de__DE_" still ends in
    // "DE".
    std::erase_if(parts, [](const std::string& p) { return p.empty(); });
    if (parts.size() < 2)
        return {};
    const std::string& last = parts.back();
    size_t units = 0;
    bool letters = true, digits = true;
    for (size_t i = 0; i < last.size(); ++i) {
        const auto b = static_cast<unsigned char>(last[i]);
        // A continuation byte adds nothing, and a four-byte lead counts two units, as a surrogate
        // pair does. Such a character clears digits but keeps letters.
        if (b >= 0x80) {
            if ((b & 0xC0) == 0x80)
                continue;
            units += b >= 0xF0 ? 2 : 1;
            digits = false;
            continue;
        }
        ++units;
        const char c = last[i];
        letters = letters && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
        digits = digits && c >= '0' && c <= '9';
    }
    // "es_419" passes with three digits and "de_DE" with two letters; "en_GBR" fails.
    if (!((units == 2 && letters) || (units == 3 && digits)))
        return {};
    return AsciiCased(last, true);
}

} // namespace vex
