#include "artwork.h"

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

namespace {

constexpr const char* kPageFiles[18] = {
    "weight", "fluid", "surface", "speed", "distance", "angle",
    "temperature", "pressure", "power", "fuel_uplift", "endurance", "fuel_range",
    "mach_as", "snowtam", "track_time", "wind", "wind_comp", "currency",
};

QString ArtworkPath(const char* name)
{
    return QStringLiteral(":/vex/artwork/%1.svg").arg(QLatin1String(name));
}

} // namespace

Artwork::Artwork()
{
    InitArtworkResources();
    background_.load(ArtworkPath("menu_background"));
    pointer_.load(ArtworkPath("pointer"));
}

QSvgRenderer& Artwork::PagePicture(int page)
{
    const size_t i = static_cast<size_t>(page >= 1 && page <= 18 ? page - 1 : 0);
    if (!pages_[i])
        pages_[i] = std::make_unique<QSvgRenderer>(ArtworkPath(kPageFiles[i]));
    return *pages_[i];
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
    QSvgRenderer picture(ArtworkPath("app"));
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
