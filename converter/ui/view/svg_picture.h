#pragma once
#include <QSvgRenderer>
#include <QWidget>

namespace vex {

// An image control: paints an SVG picture over its whole area, sharp at any
// display scale.
class SvgPicture : public QWidget {
public:
    explicit SvgPicture(QWidget* parent);

    void SetPicture(QSvgRenderer* picture);
    QSvgRenderer* Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QSvgRenderer* picture_ = nullptr;
};

} // namespace vex
