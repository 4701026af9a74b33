#pragma once
#include <QFrame>
#include <QString>

#include <functional>

namespace vex {

// A label that acts as a button: it reports a click (a left-button press and
// release inside it, or Click() from the keyboard and screen readers), takes
// the keyboard focus, and reports a request for its context menu.
//
// It shows one plain text and lays it out itself, where a QLabel put it. (A
// QLabel that takes the focus lays out and paints its text through a text
// document of its own; for the window's forty buttons that made the first
// frame slower and cost over a megabyte.)
class ClickLabel : public QFrame {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);

    // What the window's labels have in common with Qt's: a plain text, its
    // alignment in the contents rectangle, and whether it breaks between
    // words onto further lines.
    QString text() const { return text_; }
    void setText(const QString& text);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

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
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap_ = false;
    std::function<void()> handler_;
    std::function<void(QPoint)> contextMenu_;
    int wrapHeight_ = 0;
};

} // namespace vex
