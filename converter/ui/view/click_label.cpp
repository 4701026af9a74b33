#include "click_label.h"

#include "control_accessible.h"
#include "fitting_font.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace vex {

namespace {

// Draws a text that fits its box as Qt's labels lay out a text document,
// which is how the buttons' captions were always placed: every line a whole
// number of pixels high, leading included; a line aligned without its
// trailing blanks; the lines together set by the vertical alignment on a
// whole pixel (a half pixel goes up), and clipped to the box moved so. (Qt's plain
// labels centre at half pixels and count trailing blanks, which would move
// many captions by a pixel.)
void DrawLines(QPainter& painter, const QRect& box, Qt::Alignment align, bool wrap, const QFont& font,
               const QColor& colour, const QString& text)
{
    QTextOption option(align & Qt::AlignHorizontal_Mask);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    int height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, height));
        height += qCeil(line.ascent() + line.descent() + line.leading());
    }
    layout.endLayout();

    qreal top = 0;
    if (align & Qt::AlignVCenter)
        top = std::max((box.height() - height) / 2.0, 0.0);
    else if (align & Qt::AlignBottom)
        top = std::max(box.height() - height, 0);
    const QRect lines = QRectF(box.x(), box.y() + top, box.width(), box.height()).toAlignedRect();
    painter.save();
    painter.setClipRect(lines);
    painter.setPen(colour);
    layout.draw(&painter, lines.topLeft());
    painter.restore();
}

} // namespace

ClickLabel::ClickLabel(QWidget* parent) : QFrame(parent)
{
    // Before Qt first asks what this label is to a screen reader.
    InstallControlAccessibility();
    // A button takes the focus from Tab and from a click, as push buttons do.
    // Its text is not for selecting: keys such as Ctrl+C go on to the window.
    setFocusPolicy(Qt::StrongFocus);
}

void ClickLabel::setText(const QString& text)
{
    if (text_ == text)
        return;
    text_ = text;
    update();
    // A button without a name of its own is named by its text.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ClickLabel::setAlignment(Qt::Alignment alignment)
{
    alignment &= Qt::AlignVertical_Mask | Qt::AlignHorizontal_Mask;
    if (alignment_ == alignment)
        return;
    alignment_ = alignment;
    update();
}

void ClickLabel::setWordWrap(bool on)
{
    if (wordWrap_ == on)
        return;
    wordWrap_ = on;
    update();
}

void ClickLabel::Click()
{
    if (handler_)
        handler_();
}

void ClickLabel::WrapWithin(int height)
{
    wrapHeight_ = height;
    setWordWrap(height > 0);
}

QSize ClickLabel::TextBox() const
{
    return wrapHeight_ > 0 ? QSize(contentsRect().width(), wrapHeight_) : contentsRect().size();
}

QString ClickLabel::DrawnText() const
{
    if (wordWrap() && WrappedTextFits(font(), text(), TextBox()))
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ClickLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QString drawn = DrawnText();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment_);
    if (drawn != text_) {
        // Cut with a mark, never silently: a number cut short must not pass
        // for a smaller one.
        style()->drawItemText(&painter, contentsRect(), static_cast<int>(align.toInt()), palette(), isEnabled(),
                              drawn, foregroundRole());
        return;
    }
    DrawLines(painter, contentsRect(), align, wordWrap_, font(), palette().color(foregroundRole()), text_);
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
    Click();
}

void ClickLabel::contextMenuEvent(QContextMenuEvent* event)
{
    if (!contextMenu_) {
        event->ignore();
        return;
    }
    event->accept();
    // From the keyboard the menu opens at the label's middle.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                    : mapToGlobal(rect().center());
    contextMenu_(at);
}

} // namespace vex
