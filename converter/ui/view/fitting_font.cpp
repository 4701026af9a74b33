#include "fitting_font.h"

#include <QFontMetrics>

namespace vex {

namespace {

bool TextFits(const QFont& font, const QString& text, int width)
{
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

} // namespace

QFont FittingFont(const QFont& font, const QString& text, int width, int minimumPixels)
{
    QFont smaller = font;
    for (int pixels = font.pixelSize(); pixels > minimumPixels && !TextFits(smaller, text, width);) {
        --pixels;
        smaller.setPixelSize(pixels);
    }
    return smaller;
}

} // namespace vex
