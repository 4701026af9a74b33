#pragma once
// Pictures of widgets as a screen of a given scale shows them, and their
// comparison pixel by pixel.
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace vex::test {

// The widget as it shows on a screen of the given scale.
inline QImage Picture(QWidget& widget, qreal scale)
{
    QPixmap pixmap(widget.size() * scale);
    pixmap.setDevicePixelRatio(scale);
    widget.render(&pixmap);
    return pixmap.toImage();
}

// How many pixels of two pictures of the same size differ.
inline long DifferingPixels(const QImage& a, const QImage& b)
{
    long differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

} // namespace vex::test
