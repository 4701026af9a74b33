// The regional table that the build writes from Qt's locale data gives, for
// any locale name, what Qt itself gives: the same symbols, and the same
// warning naming the same fallback. Qt is the reference here; the program
// itself does not load it.
#include "regional_settings.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// How the converter read a locale name with Qt before the table existed.
QString RequestedTerritory(QString name)
{
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return {};
    const QString last = parts.last();
    const bool letters = last.size() == 2 && last.at(0).isLetter() && last.at(1).isLetter();
    bool digits = last.size() == 3;
    for (const QChar c : last)
        digits = digits && c.isDigit();
    return letters || digits ? last.toUpper() : QString();
}

std::string QtReference(const std::string& localeName, vex::Regional& r)
{
    const QString name = QString::fromStdString(localeName);
    const QLocale locale(name);
    bool known;
    if (locale.language() == QLocale::C) {
        const QString bare = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        known = bare.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ||
                bare.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0;
    } else {
        const QString territory = RequestedTerritory(name);
        known = territory.isEmpty() || territory == QLocale::territoryToCode(locale.territory()).toUpper();
    }
    r.decimal = locale.decimalPoint().toStdString();
    r.group = locale.groupSeparator().toStdString();
    if (r.decimal.empty())
        r.decimal = ".";
    return known ? "" : "vexAEROMATE: unknown locale " + localeName + "; using " + locale.name().toStdString() + "\n";
}

// Names as people and systems write them, and names Qt must refuse or bend:
// every locale Qt has in several spellings, every language code alone and
// with a territory, every script with and without a territory, and junk.
std::set<std::string> Names()
{
    std::set<std::string> names{"", "C", "c", "POSIX", "posix", "C.UTF-8", "C@euro", "klingon", "xx_YY", "de DE",
                                "de_", "_DE", "de__DE", "de-", "de.", "@", "-", "1", "12", "de_1234", "de_12",
                                "de_ÄÖ", "de_ÖÖÖ", "ÄÄ_DE", "de_DE_DE", "de_Latn_DE_x", "de_latn_DE", "de_LATN_DE",
                                "DE_de", "De_dE", "deu_DE", "ger_DE", "no_NO", "iw_IL", "sh_RS", "mo_MD", "in_ID",
                                "zh_TW", "zh_Hant", "zh_Hant_CN", "zh_Hans_TW", "sr_Latn", "sr_RS@latin", "es_419",
                                "en_150", "en_001", "en_999", "pt_BR.ISO-8859-1", "de_CH.UTF-8@euro", "de-Latn-CH"};
    const auto all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QStringList territories, scripts, languages;
    for (int t = 1; t <= int(QLocale::LastTerritory); ++t)
        territories << QLocale::territoryToCode(QLocale::Territory(t));
    for (int s = 1; s <= int(QLocale::LastScript); ++s)
        scripts << QLocale::scriptToCode(QLocale::Script(s));
    for (int l = 2; l <= int(QLocale::LastLanguage); ++l)
        for (auto type : {QLocale::ISO639Part1, QLocale::ISO639Part2B, QLocale::ISO639Part3})
            if (const QString code = QLocale::languageToCode(QLocale::Language(l), type); !code.isEmpty())
                languages << code;
    for (const QLocale& locale : all) {
        const std::string name = locale.name().toStdString();
        const std::string bcp = locale.bcp47Name().toStdString();
        for (const std::string& n : {name, bcp, name + ".UTF-8", name + "@euro", bcp + ".utf8",
                                     QLocale(locale.language(), locale.script(), locale.territory())
                                         .bcp47Name().toStdString()})
            names.insert(n);
        // Script and territory spelled out.
        names.insert(QLocale::languageToCode(locale.language()).toStdString() + "_" +
                     QLocale::scriptToCode(locale.script()).toStdString() + "_" +
                     QLocale::territoryToCode(locale.territory()).toStdString());
    }
    for (int i = 0; i < languages.size(); ++i) {
        const std::string l = languages[i].toStdString();
        names.insert(l);
        names.insert(languages[i].toUpper().toStdString());
        // A spread of territories and scripts for every language, and all of
        // them for some.
        for (int t = i % 7; t < territories.size(); t += (i % 11 == 0 ? 1 : 23))
            names.insert(l + "_" + territories[t].toStdString());
        for (int s = i % 5; s < scripts.size(); s += (i % 13 == 0 ? 1 : 17)) {
            names.insert(l + "_" + scripts[s].toStdString());
            names.insert(l + "-" + scripts[s].toStdString() + "-" + territories[(i + s) % territories.size()].toStdString());
            names.insert(l + "_" + scripts[s].toStdString() + "_XX");
        }
        names.insert(l + "_" + territories[i % territories.size()].toLower().toStdString());
    }
    return names;
}

TEST(RegionalTable, GivesWhatQtGivesForEveryName)
{
    const std::set<std::string> names = Names();
    ASSERT_GT(names.size(), 20000u);
    int differences = 0;
    for (const std::string& name : names) {
        if (name.empty())
            continue;
        vex::Regional expected;
        const std::string expectedWarning = QtReference(name, expected);
        std::ostringstream warnings;
        const vex::Regional r = vex::RegionalSettings(name, warnings);
        if (r.decimal != expected.decimal || r.group != expected.group || warnings.str() != expectedWarning) {
            ADD_FAILURE() << "locale name \"" << name << "\": table " << r.decimal << " " << r.group << " "
                          << warnings.str() << "; Qt " << expected.decimal << " " << expected.group << " "
                          << expectedWarning;
            if (++differences == 20)
                return;
        }
    }
}

} // namespace
