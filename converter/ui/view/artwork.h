#pragma once
#include "page_ids.h"

#include <QCursor>
#include <QIcon>
#include <QSvgRenderer>

#include <array>
#include <memory>
#include <string>

namespace vex {

// The window's pictures, drawn for this program as SVG resources: the page
// menu's background, heading and button tile, one 32 x 32 picture per page
// (named by the page's catalogue entry), the pointing cursor of the
// clickable labels and the program icon. Loaded once per window.
class Artwork {
public:
    Artwork();

    // The background stretches over the whole menu; the heading (288 x 54)
    // stands at its top; one tile (90 x 51) lies under each page button.
    QSvgRenderer& MenuBackground() { return background_; }
    QSvgRenderer& MenuHeading() { return heading_; }
    QSvgRenderer& MenuTile() { return tile_; }
    // The picture of page 1 to kPageCount.
    QSvgRenderer& PagePicture(int page);
    // The resource path of a picture by its name.
    static QString Path(const std::string& name);
    // A pointing hand with its hot spot at the fingertip (12, 3), rendered for
    // a screen of the given device pixel ratio.
    QCursor PointerCursor(qreal devicePixelRatio);
    QIcon ProgramIcon() const;

private:
    QSvgRenderer background_;
    QSvgRenderer heading_;
    QSvgRenderer tile_;
    QSvgRenderer pointer_;
    std::array<std::unique_ptr<QSvgRenderer>, kPageCount + 1> pages_;
};

} // namespace vex
