#include "click_label.h"

#include "control_accessible.h"
#include "fitting_font.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace vex {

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
    // A text that does not fit is cut with a mark, never silently: a number
    // cut short must not pass for a smaller one. What is cut is one line.
    const QString drawn = DrawnText();
    int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment_).toInt()) |
                Qt::TextForceLeftToRight;
    if (wordWrap_ && drawn == text_)
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), drawn, foregroundRole());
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
