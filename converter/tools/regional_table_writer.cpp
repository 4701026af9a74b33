// Writes the regional table of the converter from Qt's locale data, so that
// the program itself needs no Qt to find a locale's number symbols. Run by
// the build: regional_table_writer OUTPUT.
//
// The table holds every locale's symbols, the language, script and territory
// codes that a locale name may use, and how Qt resolves every combination of
// them (a language alone, with a territory, with a script, with both), stored
// as the exceptions to a simpler combination so that it stays small.
#include "regional_table.h"

#include <QFile>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <vector>

using namespace vex::regional_table;

namespace {

struct Symbols {
    QString name, territory, decimal, group;
    auto Key() const { return std::tie(name, territory, decimal, group); }
    bool operator<(const Symbols& o) const { return Key() < o.Key(); }
};

Symbols SymbolsOf(const QLocale& locale)
{
    return {locale.name(), QLocale::territoryToCode(locale.territory()), locale.decimalPoint(),
            locale.groupSeparator()};
}

// Every code of `length` characters from `alphabet` that `lookup` knows.
template <typename Lookup>
std::map<QString, int> KnownCodes(const QString& alphabet, int length, Lookup lookup)
{
    std::map<QString, int> codes;
    QString code(length, QLatin1Char(' '));
    const qsizetype n = alphabet.size();
    qsizetype total = 1;
    for (int i = 0; i < length; ++i)
        total *= n;
    for (qsizetype k = 0; k < total; ++k) {
        qsizetype rest = k;
        for (int i = length - 1; i >= 0; --i, rest /= n)
            code[i] = alphabet[rest % n];
        if (const int id = lookup(code); id != 0)
            codes[code] = id;
    }
    return codes;
}

QByteArray CString(const QString& text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\' && c != '?')
            out += c;
        else
            out += QByteArray("\\") + QByteArray::number(b, 8).rightJustified(3, '0');
    }
    return out + "\"";
}

bool Fits(const QString& text, int room)
{
    return text.toUtf8().size() < room;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: regional_table_writer OUTPUT\n");
        return 2;
    }
    // A combination Qt has no data for resolves to the C locale, as a name
    // does, and not to the default locale of this run.
    QLocale::setDefault(QLocale::c());

    const QString lower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const QString upperDigits = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    std::map<QString, int> languages;
    for (int length : {2, 3})
        languages.merge(KnownCodes(lower, length, [](const QString& c) { return int(QLocale::codeToLanguage(c)); }));
    std::map<QString, int> territories;
    for (int length : {2, 3})
        territories.merge(
            KnownCodes(upperDigits, length, [](const QString& c) { return int(QLocale::codeToTerritory(c)); }));
    std::map<QString, int> scripts;
    for (int s = 1; s <= int(QLocale::LastScript); ++s) {
        const QString code = QLocale::scriptToCode(QLocale::Script(s));
        if (code.size() == 4)
            scripts[code] = s;
    }

    // Locale 0 is C, the answer for a name that names no language Qt knows.
    std::vector<Symbols> locales{SymbolsOf(QLocale::c())};
    std::map<Symbols, int> localeIndex{{locales[0], 0}};
    auto indexOf = [&](const QLocale& locale) {
        const Symbols s = SymbolsOf(locale);
        auto [it, added] = localeIndex.emplace(s, int(locales.size()));
        if (added)
            locales.push_back(s);
        return it->second;
    };

    std::set<int> languageIds, scriptIds{0}, territoryIds{0};
    for (const auto& [code, id] : languages)
        languageIds.insert(id);
    for (const auto& [code, id] : scripts)
        scriptIds.insert(id);
    for (const auto& [code, id] : territories)
        territoryIds.insert(id);

    // (language, script, territory) -> locale, kept where it differs from the
    // fallback the reader uses: the language with the territory alone for a
    // script and a territory, else the language alone.
    std::map<std::tuple<int, int, int>, int> resolutions;
    for (int l : languageIds) {
        const auto language = QLocale::Language(l);
        const int alone = indexOf(QLocale(language, QLocale::AnyScript, QLocale::AnyTerritory));
        resolutions[{l, 0, 0}] = alone;
        std::map<int, int> withTerritory;
        for (int t : territoryIds) {
            const int i = t == 0 ? alone : indexOf(QLocale(language, QLocale::AnyScript, QLocale::Territory(t)));
            withTerritory[t] = i;
            if (i != alone)
                resolutions[{l, 0, t}] = i;
        }
        for (int s : scriptIds) {
            if (s == 0)
                continue;
            for (int t : territoryIds) {
                const int i = indexOf(QLocale(language, QLocale::Script(s), QLocale::Territory(t)));
                if (i != (t == 0 ? alone : withTerritory[t]))
                    resolutions[{l, s, t}] = i;
            }
        }
    }

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "regional_table_writer: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Written by regional_table_writer from the locale data of Qt " << qVersion() << ".\n"
        << "// Do not edit: the build writes it again.\n\n";
    out << "constexpr LocaleSymbols kLocales[] = {\n";
    for (const Symbols& s : locales) {
        if (!Fits(s.name, kNameRoom) || !Fits(s.territory, kCodeRoom) || !Fits(s.decimal, kSymbolRoom) ||
            !Fits(s.group, kSymbolRoom)) {
            std::fprintf(stderr, "regional_table_writer: %s does not fit the table\n", qPrintable(s.name));
            return 1;
        }
        out << "    {" << CString(s.name) << ", " << CString(s.territory) << ", " << CString(s.decimal) << ", "
            << CString(s.group) << "},\n";
    }
    out << "};\n\n";
    auto writeCodes = [&](const char* name, const std::map<QString, int>& codes) {
        out << "constexpr Code " << name << "[] = {\n";
        for (const auto& [code, id] : codes)
            out << "    {" << CString(code) << ", " << id << "},\n";
        out << "};\n\n";
    };
    writeCodes("kLanguageCodes", languages);
    writeCodes("kScriptCodes", scripts);
    writeCodes("kTerritoryCodes", territories);
    out << "constexpr Resolution kResolutions[] = {\n";
    for (const auto& [key, locale] : resolutions)
        out << "    {" << std::get<0>(key) << ", " << std::get<1>(key) << ", " << std::get<2>(key) << ", " << locale
            << "},\n";
    out << "};\n";
    out.flush();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
