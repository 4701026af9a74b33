/*
 * Keeps the display text and alignment and paints them itself in paintEvent; each setter repaints
 * only on a real change.
 */
#include "display_label.h"

#include <QPainter>
#include <QStyle>

namespace vex {

DisplayLabel::DisplayLabel(QWidget* parent) : QFrame(parent) {}

void DisplayLabel::setText(const QString& text)
{
    if (text_ == text)
        return;
    text_ = text;
    update();
}

void DisplayLabel::setAlignment(Qt::Alignment alignment)
{
    // Only the alignment bits are kept, so other flags passed in never reach drawItemText.
    alignment &= Qt::AlignVertical_Mask | Qt::AlignHorizontal_Mask;
    if (alignment_ == alignment)
        return;
    alignment_ = alignment;
    update();
}

void DisplayLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment_);
    // visualAlignment swaps left and right in a right-to-left layout, while TextForceLeftToRight
    // keeps a number's characters in their typed order.
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(align.toInt()) | Qt::TextForceLeftToRight,
                          palette(), isEnabled(), text_, foregroundRole());
}

} // namespace vex
