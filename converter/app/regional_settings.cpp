#include "regional_settings.h"

#include <QLocale>
#include <QStringList>

namespace vex {

namespace {

// The territory a locale name asks for ("DE" of "de_DE.UTF-8", "419" of
// "es_419"); empty when the name names none.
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

bool Known(const QString& name, const QLocale& locale)
{
    if (locale.language() == QLocale::C) {
        // "C.UTF-8", as LANG often says, is the C locale too.
        const QString bare = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        return bare.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ||
               bare.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0;
    }
    const QString territory = RequestedTerritory(name);
    return territory.isEmpty() || territory == QLocale::territoryToCode(locale.territory()).toUpper();
}

} // namespace

Regional RegionalSettings(const std::string& localeName, std::ostream& warnings)
{
    const QString name = QString::fromStdString(localeName);
    const QLocale locale = localeName.empty() ? QLocale::system() : QLocale(name);
    if (!localeName.empty() && !Known(name, locale))
        warnings << "vexAEROMATE: unknown locale " << localeName << "; using " << locale.name().toStdString() << "\n";
    Regional r;
    r.decimal = locale.decimalPoint().toStdString();
    r.group = locale.groupSeparator().toStdString();
    if (r.decimal.empty())
        r.decimal = ".";
    return r;
}

} // namespace vex
