#pragma once
#include "artwork.h"
#include "click_label.h"
#include "page_ids.h"

#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>

namespace vex {

// The page menu: the background picture with one button per page of the
// catalogue, three to a line, each at its page's menu place. Each button is
// the transparent label LabMenu(n) over its tile, with the page's menu
// caption on its last line under the page picture; LabFkey(k) shows the
// function key in a button's top right corner.
class PageMenuView : public QWidget {
public:
    PageMenuView(Artwork& artwork, QWidget* parent);

    // The menu's size, which is the window's: 288 pixels wide, a heading and
    // as many lines of buttons as the menu places need (six lines: 383 high).
    static QSize MenuSize();
    // The button of page 1 to kPageCount, in the menu's coordinates.
    static QRect ButtonRect(int page);

    std::array<ClickLabel*, kPageCount + 1> LabMenu{};  // 1 to kPageCount
    std::array<QLabel*, 13> LabFkey{};                  // 1 to 12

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
