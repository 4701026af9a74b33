#include "click_label.h"

#include <QMouseEvent>

namespace vex {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes the release come here too.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    event->accept();
    if (handler_)
        handler_();
}

} // namespace vex
