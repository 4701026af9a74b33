// The page menu shown from the images that the build rendered (its artwork
// and the buttons' texts) looks exactly as the menu drawn from its SVG
// pictures with its labels, at the ratios the images are for; any other
// ratio or size, or a machine whose "Arial" is another font, is drawn live.
#include "artwork.h"
#include "artwork_image.h"
#include "menu_artwork_images.h"
#include "page_menu_view.h"
#include "pictures.h"
#include "view_fonts.h"

#include <QFont>
#include <QImage>

#include <gtest/gtest.h>

namespace vex::test {
namespace {

QImage OpaquePicture(QWidget& widget, qreal ratio)
{
    return Picture(widget, ratio).convertToFormat(QImage::Format_RGB32);
}

TEST(MenuArtwork, ImagesShowExactlyWhatTheSvgPicturesDraw)
{
    RegisterMenuArtworkImages();
    Artwork images, svg(Artwork::Source::SvgOnly);
    PageMenuView fromImages(images, nullptr), fromSvg(svg, nullptr);
    const QSize size = fromImages.size();
    for (qreal ratio : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        EXPECT_EQ(images.HasMenuImage(ratio, size), ratio != 1.5);
        EXPECT_FALSE(svg.HasMenuImage(ratio, size));
        const QImage shown = OpaquePicture(fromImages, ratio), drawn = OpaquePicture(fromSvg, ratio);
        ASSERT_EQ(shown.size(), drawn.size());
        ASSERT_EQ(shown.size(), size * ratio);
        EXPECT_EQ(DifferingPixels(shown, drawn), 0);
    }
    // A menu of another size than the image's is drawn from SVG.
    EXPECT_FALSE(images.HasMenuImage(1, size + QSize(0, 54)));
}

TEST(MenuArtwork, WhereArialIsAnotherFontTheMenuIsDrawnLiveOnceThatIsKnown)
{
    RegisterMenuArtworkImages();
    Artwork here;
    ASSERT_TRUE(here.CheckMenuImageFont());
    const QString built = ArialFamily();
    const QSize size = PageMenuView::MenuSize();

    // Another machine: its "Arial" comes out in a serif face. Before the
    // font is checked (after the first frame) the images are trusted. The
    // tests after this one get the program's own mapping back.
    struct RestoreArial {
        ~RestoreArial()
        {
            QFont::removeSubstitutions(QStringLiteral("Arial"));
            MapArialToMetricTwin();
        }
    } restore;
    Artwork elsewhere;
    QFont::removeSubstitutions(QStringLiteral("Arial"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Serif"));
    if (ArialFamily() == built)
        GTEST_SKIP() << "Arial itself is installed here: " << built.toStdString();
    EXPECT_TRUE(elsewhere.HasMenuImage(1, size));
    EXPECT_FALSE(elsewhere.CheckMenuImageFont());
    EXPECT_FALSE(elsewhere.HasMenuImage(1, size));
    EXPECT_FALSE(elsewhere.HasMenuImage(2, size));
}

} // namespace
} // namespace vex::test
