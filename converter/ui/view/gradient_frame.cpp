/*
 * Paints its whole area with a top-to-bottom gradient, with rounded corners when the radius is
 * positive; child controls draw over it.
 */
#include "gradient_frame.h"

#include <QLinearGradient>
#include <QPainter>

namespace vex {

GradientFrame::GradientFrame(QColor top, QColor bottom, int radius, QWidget* parent)
    : QWidget(parent), top_(top), bottom_(bottom), radius_(radius)
{
    // Only the rounded rectangle is painted: the corners show the container.
    setAutoFillBackground(false);
}

void GradientFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, top_);
    gradient.setColorAt(1, bottom_);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    // A radius of zero or less gives a plain rectangle, drawn without antialiasing.
    if (radius_ <= 0) {
        p.drawRect(rect());
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.drawRoundedRect(QRectF(rect()), radius_, radius_);
}

} // namespace vex
