#pragma once
#include <QFrame>
#include <QString>

namespace vex {

// The calculator display: one plain line of text in the label's font and
// alignment, drawn as Qt's labels draw theirs. It takes the focus, so that
// a screen reader reads it out, but builds no text document as a focused
// QLabel does: that document would tell screen readers of every new text
// twice more, with blanks for the old one.
class DisplayLabel : public QFrame {
    Q_OBJECT
public:
    explicit DisplayLabel(QWidget* parent);

    QString text() const { return text_; }
    void setText(const QString& text);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace vex
