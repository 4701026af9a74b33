#include "fitting_font.h"

#include <QFontMetrics>

namespace vex {

namespace {

bool TextFits(const QFont& font, const QString& text, int width)
{
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

// `font`, or the same at the largest smaller pixel size, not below
// `minimumPixels`, in which the text fits.
template <class Fits>
QFont Fitting(const QFont& font, int minimumPixels, Fits fits)
{
    QFont smaller = font;
    for (int pixels = font.pixelSize(); pixels > minimumPixels && !fits(smaller);) {
        --pixels;
        smaller.setPixelSize(pixels);
    }
    return smaller;
}

} // namespace

QFont FittingFont(const QFont& font, const QString& text, int width, int minimumPixels)
{
    return Fitting(font, minimumPixels, [&](const QFont& f) { return TextFits(f, text, width); });
}

QString FittingTail(const QFont& font, const QString& text, int width)
{
    QString tail = text;
    while (!tail.isEmpty() && !TextFits(font, tail, width))
        tail.remove(0, tail.at(0).isHighSurrogate() && tail.size() > 1 ? 2 : 1);
    return tail;
}

bool WrappedTextFits(const QFont& font, const QString& text, QSize box)
{
    // As high as need be: the height the lines take is the answer.
    const QRect lines = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), QSize(box.width(), 1 << 20)),
                                                        Qt::TextWordWrap, text);
    return lines.width() <= box.width() && lines.height() <= box.height();
}

QFont FittingWrappedFont(const QFont& font, const QString& text, QSize box, int minimumPixels)
{
    return Fitting(font, minimumPixels, [&](const QFont& f) { return WrappedTextFits(f, text, box); });
}

} // namespace vex
