// Renders the page menu (background and page pictures in their places, from
// its SVG pictures, and the buttons' texts over them) exactly as the menu
// draws it, for device pixel ratios 1 and 2; the window module compiles the
// images in. Run by the build: menu_artwork_writer OUTPUT@1x OUTPUT@2x.
#include "artwork.h"
#include "artwork_image.h"
#include "page_menu_view.h"
#include "view_fonts.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: menu_artwork_writer OUTPUT@1x OUTPUT@2x\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The fonts as the window has them: the background's heading is text.
    vex::MapArialToMetricTwin();
    vex::Artwork artwork(vex::Artwork::Source::SvgOnly);
    vex::PageMenuView menu(artwork, nullptr);
    for (int ratio : {1, 2}) {
        QImage image(menu.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            menu.PaintArtwork(p);
            // The labels' texts over it, each by its label's own paint, as
            // in the window.
            for (QWidget* label : menu.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                label->render(&p, label->pos(), QRegion(), QWidget::DrawChildren);
        }
        // Opaque throughout, it is shown by copying its pixels.
        bool opaque = true;
        for (int y = 0; y < image.height() && opaque; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width() && opaque; ++x)
                opaque = qAlpha(line[x]) == 255;
        }
        if (opaque)
            image = image.convertToFormat(QImage::Format_RGB32);
        QFile file(QString::fromLocal8Bit(argv[ratio]));
        const QByteArray bytes = vex::EncodeArtworkImage(image, ratio, vex::ArialFamily());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "menu_artwork_writer: cannot write %s\n", argv[ratio]);
            return 1;
        }
    }
    return 0;
}
