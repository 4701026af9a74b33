/*
 * Font helpers: an Arial substitution, and Arial sized in whole pixels from points.
 */
#include "view_fonts.h"

#include <cmath>

namespace vex {

void MapArialToMetricTwin()
{
    // Consulted only when Arial itself is missing.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QFont ArialFont(double points, bool bold, bool underline)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // 9 points gives 9 × 96 / 72 = 12 pixels; 8.25 points gives 11.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace vex
