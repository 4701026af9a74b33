#pragma once
#include "artwork_image.h"
#include "page_ids.h"

#include <QCursor>
#include <QIcon>
#include <QSvgRenderer>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QPainter;

namespace vex {

// The window's pictures, drawn for this program as SVG resources: the page
// menu's background, heading and button tile, one 32 x 32 picture per page
// (named by the page's catalogue entry), the pointing cursor of the
// clickable labels and the program icon. Each SVG is read when first drawn.
// The page menu's artwork as a whole (background, heading, tiles and page
// pictures in their places, the buttons' texts over them) also comes as
// images that the build rendered from the same SVGs and labels for device
// pixel ratios 1 and 2: showing one is a copy of pixels.
class Artwork {
public:
    enum class Source { ImagesWhereTheyFit, SvgOnly };
    explicit Artwork(Source source = Source::ImagesWhereTheyFit);

    // The background stretches over the whole menu; the heading (288 x 54)
    // stands at its top; one tile (90 x 51) lies under each page button.
    QSvgRenderer& MenuBackground() { return Svg(background_, "menu_background"); }
    QSvgRenderer& MenuHeading() { return Svg(heading_, "menu_heading"); }
    QSvgRenderer& MenuTile() { return Svg(tile_, "menu_tile"); }
    // The picture of page 1 to kPageCount.
    QSvgRenderer& PagePicture(int page);
    // The resource path of a picture by its name.
    static QString Path(const std::string& name);
    // A pointing hand with its hot spot at the fingertip (12, 3), rendered for
    // a screen of the given device pixel ratio.
    QCursor PointerCursor(qreal devicePixelRatio);
    QIcon ProgramIcon() const;

    // Draws the page menu as the build rendered it for the painter's device
    // pixel ratio: its artwork with the buttons' texts over it. False, having
    // drawn nothing, where no image fits: another ratio or size, a scaled
    // painter, or texts that come out in another font here (once that is
    // known: see CheckMenuImageFont).
    bool DrawMenuImage(QPainter& painter, QSize size);
    // Whether DrawMenuImage draws for this ratio and size.
    bool HasMenuImage(qreal devicePixelRatio, QSize size);
    // Compares the family that texts set in "Arial" come out in here with the
    // one the images were drawn with. Until this is asked the images are
    // trusted, so that the first frame loads no font; where the families
    // differ, no image is drawn from then on and this returns false: the
    // caller repaints the menu.
    bool CheckMenuImageFont();

private:
    static QSvgRenderer& Svg(std::unique_ptr<QSvgRenderer>& slot, const char* name);
    const ArtworkImage& StoredMenuImage(int ratio); // read when first asked for
    const QImage* MenuImage(qreal devicePixelRatio, QSize size);

    Source source_;
    std::unique_ptr<QSvgRenderer> background_;
    std::unique_ptr<QSvgRenderer> heading_;
    std::unique_ptr<QSvgRenderer> tile_;
    std::unique_ptr<QSvgRenderer> pointer_;
    std::array<std::unique_ptr<QSvgRenderer>, kPageCount + 1> pages_;
    std::array<std::optional<ArtworkImage>, 2> menuImages_; // ratio 1 and 2
    std::optional<bool> sameFont_;
};

} // namespace vex
