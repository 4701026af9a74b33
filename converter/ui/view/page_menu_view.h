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
    // button's page picture. The build renders the same, with the labels'
    // texts drawn over it by the labels themselves, into images
    // (menu_artwork_writer); the menu shows one where it fits, and then its
    // labels draw nothing.
    void PaintArtwork(QPainter& p);

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Artwork& artwork_;
    // Whether the last paint showed an image (which holds the texts).
    bool textsInImage_ = false;
};

} // namespace vex
