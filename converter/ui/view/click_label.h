#pragma once
#include <QLabel>

#include <functional>

namespace vex {

// A label that acts as a button: it reports a click (a left-button press and
// release inside it, or Click() from the keyboard and screen readers), takes
// the keyboard focus, and reports a request for its context menu.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);

    void OnClick(std::function<void()> handler) { handler_ = std::move(handler); }
    // Called with the point (global) where the menu should open.
    void OnContextMenu(std::function<void(QPoint)> handler) { contextMenu_ = std::move(handler); }

    // The click of the mouse, of the Space key and of a screen reader's
    // press action.
    void Click();

    // Lets the text break between words onto lines within the label's top
    // `height` pixels (what lies below is another label's); 0: one line.
    void WrapWithin(int height);
    // The box the text's lines may take.
    QSize TextBox() const;

    // The text as drawn: the whole text when it fits (on one line of the
    // label's width, or on the lines of its TextBox), else its beginning and
    // an ellipsis. The label's text stays whole.
    QString DrawnText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::function<void()> handler_;
    std::function<void(QPoint)> contextMenu_;
    int wrapHeight_ = 0;
};

} // namespace vex
