#pragma once
#include "artwork.h"
#include "click_label.h"

#include <QPainter>
#include <QRect>
#include <QWidget>

#include <array>

namespace vex {

// The page menu: the background picture with its eighteen page buttons in
// three columns and six lines. Each button is the transparent label
// LabMenu(n) over the artwork, with the page title on its last line under the
// page picture; LabFkey(k) shows the function key in a button's top right
// corner.
class PageMenuView : public QWidget {
public:
    PageMenuView(Artwork& artwork, QWidget* parent);

    // The button of page 1 to 18, in the menu's coordinates.
    static QRect ButtonRect(int page);

    std::array<ClickLabel*, 19> LabMenu{};  // 1 to 18
    std::array<QLabel*, 13> LabFkey{};      // 1 to 12

    // The menu's artwork drawn from its SVG pictures: the background and each
    // button's page picture. The build renders the same into images
    // (menu_artwork_writer), which the menu shows where one fits.
    void PaintArtwork(QPainter& p);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Artwork& artwork_;
};

} // namespace vex
