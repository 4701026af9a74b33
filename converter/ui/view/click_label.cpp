#include "click_label.h"

#include "control_accessible.h"
#include "fitting_font.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace vex {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    // Before Qt first asks what this label is to a screen reader.
    InstallControlAccessibility();
    // Its text is not for selecting: keys such as Ctrl+C go on to the window.
    // (This sets the focus policy too, so it comes first.)
    setTextInteractionFlags(Qt::NoTextInteraction);
    // A button takes the focus from Tab and from a click, as push buttons do.
    setFocusPolicy(Qt::StrongFocus);
}

void ClickLabel::Click()
{
    if (handler_)
        handler_();
}

void ClickLabel::WrapWithin(int height)
{
    wrapHeight_ = height;
    if (wordWrap() != (height > 0))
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

void ClickLabel::paintEvent(QPaintEvent* event)
{
    const QString drawn = DrawnText();
    if (drawn == text()) {
        QLabel::paintEvent(event);
        return;
    }
    // Cut with a mark, never silently: a number cut short must not pass
    // for a smaller one.
    QPainter painter(this);
    const int align = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()).toInt());
    style()->drawItemText(&painter, contentsRect(), align,
                          palette(), isEnabled(), drawn, foregroundRole());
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
