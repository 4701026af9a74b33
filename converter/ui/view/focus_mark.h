#pragma once
#include <QWidget>

namespace vex {

// The mark around the control that has the keyboard focus: a rounded ring,
// light in the middle with a dark edge on both sides, so that it shows on
// the dark blue menu and page background as on the light panels and grey
// buttons. It lies over the control, a little larger than it, and lets
// every click through. Screen readers learn of the focus itself and pass
// the mark by.
class FocusMark : public QWidget {
    Q_OBJECT
public:
    explicit FocusMark(QWidget* parent);

    // Puts the mark around `area` (in the coordinates of `container`),
    // reaching `outset` pixels beyond it, or hides it when container is null.
    void Place(QWidget* container, QRect area, int outset = kOutset);

    // The ring's width in device-independent pixels; how far it reaches
    // beyond a control, and beyond a row, whose texts run to its very edge.
    static constexpr int kWidth = 4;
    static constexpr int kOutset = 2;
    static constexpr int kRowOutset = kWidth + 1;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace vex
