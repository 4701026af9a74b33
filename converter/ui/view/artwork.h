#pragma once
#include <QCursor>
#include <QIcon>
#include <QSvgRenderer>

#include <array>
#include <memory>

namespace vex {

// The window's pictures, drawn for this program as SVG resources: the page
// menu's background, one 32 x 32 picture per page, the pointing cursor of the
// clickable labels and the program icon. Loaded once per window.
class Artwork {
public:
    Artwork();

    QSvgRenderer& MenuBackground() { return background_; }
    // The picture of page 1 to 18.
    QSvgRenderer& PagePicture(int page);
    // A pointing hand with its hot spot at the fingertip (12, 3), rendered for
    // a screen of the given device pixel ratio.
    QCursor PointerCursor(qreal devicePixelRatio);
    QIcon ProgramIcon() const;

private:
    QSvgRenderer background_;
    QSvgRenderer pointer_;
    std::array<std::unique_ptr<QSvgRenderer>, 18> pages_;
};

} // namespace vex
