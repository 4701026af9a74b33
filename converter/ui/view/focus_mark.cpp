/*
 * Draws the focus ring as a child widget that lets mouse clicks through and never takes the focus;
 * Place moves it into the container that holds the focused control.
 */
#include "focus_mark.h"

#include "control_accessible.h"

#include <QPainter>
#include <QPainterPath>

namespace vex {

namespace {

const QColor kRingEdge(0, 30, 60);
const QColor kRingMiddle(255, 190, 0);

} // namespace

FocusMark::FocusMark(QWidget* parent) : QWidget(parent)
{
    InstallControlAccessibility();
    KeepOutOfAccessibleTree(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Stays hidden until Place is called with a container.
    hide();
}

void FocusMark::Place(QWidget* container, QRect area, int outset)
{
    if (!container) {
        hide();
        return;
    }
    if (parentWidget() != container)
        setParent(container);
    // The rectangle is clipped to the container, so a control at its edge gets a ring that is cut
    // short.
    setGeometry(area.adjusted(-outset, -outset, outset, outset).intersected(container->rect()));
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal half = kWidth / 2.0;
    QPainterPath ring;
    ring.addRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 5, 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kRingEdge, kWidth));
    p.drawPath(ring);
    // A 2-pixel light pen over the 4-pixel dark one leaves 1 dark pixel on each side; the
    // half-width inset keeps the stroke inside the widget.
    p.setPen(QPen(kRingMiddle, kWidth / 2.0));
    p.drawPath(ring);
}

} // namespace vex
