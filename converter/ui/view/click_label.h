#pragma once
#include <QLabel>

#include <functional>

namespace vex {

// A label that reports a click: a left-button press and release inside it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);

    void OnClick(std::function<void()> handler) { handler_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> handler_;
};

} // namespace vex
