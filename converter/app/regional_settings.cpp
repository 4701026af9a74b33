#include "regional_settings.h"

#include <QLocale>

namespace vex {

Regional RegionalSettings(const std::string& localeName)
{
    const QLocale locale = localeName.empty() ? QLocale::system() : QLocale(QString::fromStdString(localeName));
    Regional r;
    r.decimal = locale.decimalPoint().toStdString();
    r.group = locale.groupSeparator().toStdString();
    if (r.decimal.empty())
        r.decimal = ".";
    return r;
}

} // namespace vex
