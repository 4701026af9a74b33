#include "artwork.h"

#include "catalogue.h"

#include <QPainter>
#include <QPixmap>
#include <QString>

#include <cmath>

// The resources live in this static library; the linker keeps them only when
// something refers to them.
static void InitArtworkResources()
{
    Q_INIT_RESOURCE(converter_view);
}

namespace vex {

Artwork::Artwork()
{
    InitArtworkResources();
    background_.load(Path("menu_background"));
    heading_.load(Path("menu_heading"));
    tile_.load(Path("menu_tile"));
    pointer_.load(Path("pointer"));
}

QString Artwork::Path(const std::string& name)
{
    return QStringLiteral(":/vex/artwork/%1.svg").arg(QString::fromStdString(name));
}

QSvgRenderer& Artwork::PagePicture(int page)
{
    const int shown = page >= 1 && page <= kPageCount ? page : 1;
    std::unique_ptr<QSvgRenderer>& picture = pages_[static_cast<size_t>(shown)];
    if (!picture)
        picture = std::make_unique<QSvgRenderer>(Path(PageCatalogue(shown).artwork));
    return *picture;
}

QCursor Artwork::PointerCursor(qreal devicePixelRatio)
{
    const int side = static_cast<int>(std::ceil(32 * devicePixelRatio));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        pointer_.render(&p, QRectF(0, 0, side, side));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return QCursor(pixmap, 12, 3);
}

QIcon Artwork::ProgramIcon() const
{
    // Drawn here at the usual icon sizes: cheaper at start-up than having an
    // icon engine plugin loaded for one SVG.
    QSvgRenderer picture(Path("app"));
    QIcon icon;
    for (int side : {16, 32, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        picture.render(&p, QRectF(0, 0, side, side));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace vex
