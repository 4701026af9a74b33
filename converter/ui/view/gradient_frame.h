#pragma once
#include <QColor>
#include <QWidget>

namespace vex {

// A frame that paints a vertical gradient (top colour to bottom colour) in a
// rectangle with rounded corners and holds other controls. It has no caption
// and no shadow.
class GradientFrame : public QWidget {
public:
    GradientFrame(QColor top, QColor bottom, int radius, QWidget* parent);

    QColor TopColour() const { return top_; }
    QColor BottomColour() const { return bottom_; }
    int Radius() const { return radius_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor top_;
    QColor bottom_;
    int radius_;
};

} // namespace vex
