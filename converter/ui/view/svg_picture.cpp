/*
 * A widget that paints a shared QSvgRenderer scaled over its whole rect; it passes mouse events
 * through to the widget beneath.
 */
#include "svg_picture.h"

#include <QPainter>

namespace vex {

SvgPicture::SvgPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SvgPicture::SetPicture(QSvgRenderer* picture)
{
    if (picture == picture_)
        return;
    picture_ = picture;
    update();
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    if (!picture_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    picture_->render(&p, QRectF(rect()));
}

} // namespace vex
