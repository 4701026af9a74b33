#include "artwork.h"

#include "catalogue.h"

#include <QPainter>
#include <QPixmap>
#include <QResource>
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

// The build's images of the page menu, in the window module's resources
// (absent where the build made none: then every ratio draws from SVG).
QString MenuImagePath(int ratio)
{
    return QStringLiteral(":/vex/prerendered/menu_artwork@%1x.bin").arg(ratio);
}

} // namespace

Artwork::Artwork(Source source) : source_(source)
{
    InitArtworkResources();
}

QString Artwork::Path(const std::string& name)
{
    return QStringLiteral(":/vex/artwork/%1.svg").arg(QString::fromStdString(name));
}

QSvgRenderer& Artwork::Svg(std::unique_ptr<QSvgRenderer>& slot, const char* name)
{
    if (!slot)
        slot = std::make_unique<QSvgRenderer>(Path(name));
    return *slot;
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
    QSvgRenderer& pointer = Svg(pointer_, "pointer");
    const int side = static_cast<int>(std::ceil(32 * devicePixelRatio));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        pointer.render(&p, QRectF(0, 0, side, side));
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

const ArtworkImage& Artwork::StoredMenuImage(int ratio)
{
    std::optional<ArtworkImage>& slot = menuImages_[static_cast<size_t>(ratio - 1)];
    if (!slot) {
        const QResource resource(MenuImagePath(ratio));
        slot = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                   ? DecodeArtworkImage(resource.data(), resource.size())
                   : ArtworkImage{};
    }
    return *slot;
}

const QImage* Artwork::MenuImage(qreal devicePixelRatio, QSize size)
{
    if (source_ == Source::SvgOnly || (devicePixelRatio != 1 && devicePixelRatio != 2))
        return nullptr;
    const int ratio = devicePixelRatio == 1 ? 1 : 2;
    const ArtworkImage& stored = StoredMenuImage(ratio);
    if (stored.image.isNull() || stored.ratio != ratio || stored.image.size() != size * ratio)
        return nullptr;
    if (sameFont_ && !*sameFont_)
        return nullptr;
    return &stored.image;
}

bool Artwork::CheckMenuImageFont()
{
    if (!sameFont_) {
        // Both images come from one build, drawn with that machine's "Arial".
        const ArtworkImage& stored = StoredMenuImage(1).image.isNull() ? StoredMenuImage(2) : StoredMenuImage(1);
        sameFont_ = stored.image.isNull() || ArialFamily() == stored.fontFamily;
    }
    return *sameFont_;
}

bool Artwork::HasMenuImage(qreal devicePixelRatio, QSize size)
{
    return MenuImage(devicePixelRatio, size) != nullptr;
}

bool Artwork::DrawMenuImage(QPainter& painter, QSize size)
{
    const QTransform t = painter.deviceTransform();
    const qreal ratio = painter.device()->devicePixelRatio();
    // Only where the image's pixels land on whole device pixels, one to one.
    if (t.type() > QTransform::TxScale || t.m11() != ratio || t.m22() != ratio || t.dx() != std::round(t.dx()) ||
        t.dy() != std::round(t.dy()))
        return false;
    const QImage* image = MenuImage(ratio, size);
    if (!image)
        return false;
    painter.drawImage(QPointF(0, 0), *image);
    return true;
}

} // namespace vex
