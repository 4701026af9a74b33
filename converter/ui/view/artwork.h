#pragma once
#include "artwork_image.h"

#include <QCursor>
#include <QIcon>
#include <QSvgRenderer>

#include <array>
#include <memory>
#include <optional>

class QPainter;

namespace vex {

// The window's pictures, drawn for this program as SVG resources: the page
// menu's background, one 32 x 32 picture per page, the pointing cursor of the
// clickable labels and the program icon. Each SVG is read when first drawn.
// The page menu's artwork as a whole (background and page pictures in their
// places) also comes as images that the build rendered from the same SVGs for
// device pixel ratios 1 and 2: showing one is a copy of pixels.
class Artwork {
public:
    enum class Source { ImagesWhereTheyFit, SvgOnly };
    explicit Artwork(Source source = Source::ImagesWhereTheyFit);

    QSvgRenderer& MenuBackground();
    // The picture of page 1 to 18.
    QSvgRenderer& PagePicture(int page);
    // A pointing hand with its hot spot at the fingertip (12, 3), rendered for
    // a screen of the given device pixel ratio.
    QCursor PointerCursor(qreal devicePixelRatio);
    QIcon ProgramIcon() const;

    // Draws the page menu's artwork, `size` in the painter's units, from the
    // build's image for the painter's device pixel ratio. False, having drawn
    // nothing, where no image fits: another ratio or size, a scaled painter,
    // or texts that would come out in another font than the image's.
    bool DrawMenuImage(QPainter& painter, QSize size);
    // Whether DrawMenuImage draws for this ratio and size.
    bool HasMenuImage(qreal devicePixelRatio, QSize size);

private:
    const QImage* MenuImage(qreal devicePixelRatio, QSize size);

    Source source_;
    std::unique_ptr<QSvgRenderer> background_;
    std::unique_ptr<QSvgRenderer> pointer_;
    std::array<std::unique_ptr<QSvgRenderer>, 18> pages_;
    std::array<std::optional<ArtworkImage>, 2> menuImages_; // ratio 1 and 2, read when first asked for
    std::optional<bool> sameFont_;
};

} // namespace vex
