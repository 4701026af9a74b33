/*
 * Turns a locale name into decimal and group symbols from the generated table. Resolve splits the
 * name, finds each code by binary search in the sorted code arrays and the combination in the
 * sorted resolutions, falling back to simpler combinations and finally to the C entry at index 0.
 * Known then decides whether that result answers the name, and RegionalSettings warns when it does
 * not.
 */
#include "regional_settings.h"

#include "locale_name.h"
#include "number_locale.h"
#include "regional_table.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <tuple>

namespace vex {

namespace regional_table {
#include "regional_table_data.inc"
} // namespace regional_table

namespace {

using regional_table::Code;
using regional_table::LocaleSymbols;
using regional_table::Resolution;

// Needs the codes sorted by strcmp; returns 0 for a code not present, which callers read as
// unknown.
template <size_t N>
int CodeId(const Code (&codes)[N], const std::string& code)
{
    const auto* end = std::end(codes);
    const auto* it = std::lower_bound(std::begin(codes), end, code,
                                      [](const Code& c, const std::string& k) { return std::strcmp(c.code, k.c_str()) < 0; });
    return it != end && code == it->code ? it->id : 0;
}

bool IsScriptCode(const std::string& tag)
{
    return CodeId(regional_table::kScriptCodes, tag) != 0;
}

// The stored locale of a combination, or -1 when the table keeps none.
int Stored(int language, int script, int territory)
{
    // kResolutions must be sorted by language, script, territory; the 16-bit fields are widened to
    // int to compare with the key.
    const auto key = std::make_tuple(language, script, territory);
    const auto* end = std::end(regional_table::kResolutions);
    const auto* it = std::lower_bound(std::begin(regional_table::kResolutions), end, key,
                                      [](const Resolution& r, const std::tuple<int, int, int>& k) {
                                          return std::make_tuple(int(r.language), int(r.script), int(r.territory)) < k;
                                      });
    if (it == end || std::make_tuple(int(it->language), int(it->script), int(it->territory)) != key)
        return -1;
    return it->locale;
}

// The locale Qt gives a name: its entry in the table.
const LocaleSymbols& Resolve(const std::string& name)
{
    const LocaleSymbols& c = regional_table::kLocales[0];
    if (name == "C")
        return c;
    const LocaleNameParts parts = SplitLocaleName(name, IsScriptCode);
    const int language =
        parts.language ? CodeId(regional_table::kLanguageCodes, AsciiCased(parts.languageCode, false)) : 0;
    if (language == 0)
        return c;
    const int script = parts.scriptCode.empty() ? 0 : CodeId(regional_table::kScriptCodes, parts.scriptCode);
    const int territory = parts.territoryCode.empty()
                              ? 0
                              : CodeId(regional_table::kTerritoryCodes, AsciiCased(parts.territoryCode, true));
    // Each combination is stored where it differs from the next simpler one:
    // a script and a territory fall back to the territory alone, that to the
    // language alone.
    int locale = Stored(language, script, territory);
    // A script without a territory skips this step: "sr-Latn" tries (sr, Latn, 0) and then (sr, 0,
    // 0).
    if (locale < 0 && script != 0 && territory != 0)
        locale = Stored(language, 0, territory);
    if (locale < 0)
        locale = Stored(language, 0, 0);
    return locale < 0 ? c : regional_table::kLocales[locale];
}

bool Known(const std::string& name, const LocaleSymbols& locale)
{
    // A name that fell back to the C entry counts as known only when it asks for C, so "c.utf-8"
    // and "POSIX" pass while an unknown language is reported.
    if (&locale == &regional_table::kLocales[0]) {
        // "C.UTF-8", as LANG often says, is the C locale too.
        const std::string bare = AsciiCased(BareLocaleName(name), true);
        return bare == "C" || bare == "POSIX";
    }
    const std::string territory = RequestedTerritory(name);
    // A name with no territory is known. For "de_XX", XX finds no code, so the name resolves
    // through (de, 0, 0), and unless that entry's territory is XX it is reported.
    return territory.empty() || territory == AsciiCased(locale.territory, true);
}

} // namespace

Regional RegionalSettings(const std::string& localeName, std::ostream& warnings)
{
    Regional r;
    if (localeName.empty()) {
        // With no name given, the platform's symbols are used when it reports a decimal; otherwise
        // its locale name goes through the table, and no warning is written.
        const platform::UserNumberLocale user = platform::UserNumberLocaleOfThisRun();
        if (!user.decimal.empty()) {
            r.decimal = user.decimal;
            r.group = user.group;
        } else {
            const LocaleSymbols& locale = Resolve(user.name);
            r.decimal = locale.decimal;
            r.group = locale.group;
        }
    } else {
        const LocaleSymbols& locale = Resolve(localeName);
        if (!Known(localeName, locale))
            warnings << "vexAEROMATE: unknown locale " << localeName << "; using " << locale.name << "\n";
        r.decimal = locale.decimal;
        r.group = locale.group;
    }
    // A table entry or platform with no decimal falls back to "."; an empty group stays empty.
    if (r.decimal.empty())
        r.decimal = ".";
    return r;
}

} // namespace vex
