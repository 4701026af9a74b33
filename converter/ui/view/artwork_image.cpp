/*
 * Stores a rendered image as a fixed Header followed by its raw pixel rows, and reads it back.
 * Encoding copies the header and the image's bytes exactly as they lie in memory; decoding checks
 * the magic, format, stride and ratio, and that the size is exactly header plus rows, before
 * wrapping the bytes as a QImage. ArialFamily gives the family that CheckMenuImageFont compares
 * with the stored one.
 */
#include "artwork_image.h"

#include <QFont>
#include <QFontInfo>

#include <cstring>

namespace vex {

namespace {

constexpr char kMagic[8] = {'v', 'e', 'x', 'i', 'm', 'g', '1', '\0'};
// Encoding keeps at most 47 bytes of the family, so the last byte stays zero.
constexpr int kFamilyRoom = 48;

// Fields of the header, each a 32-bit number in the machine's order (the
// data is read where it was written: on the machine that built it).
struct Header {
    char magic[8];
    quint32 width, height, bytesPerLine, ratio, format;
    char family[kFamilyRoom];
    char padding[4];
};
// Header is 8 + 5 × 4 + 48 + 4 = 80 bytes, so the pixel rows start 80 bytes after the data's
// start.
static_assert(sizeof(Header) % 16 == 0);

} // namespace

QByteArray EncodeArtworkImage(const QImage& image, int ratio, const QString& fontFamily)
{
    // Zero-initialised so the unused family bytes and the padding are written as zeros.
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.width = static_cast<quint32>(image.width());
    h.height = static_cast<quint32>(image.height());
    h.bytesPerLine = static_cast<quint32>(image.bytesPerLine());
    h.ratio = static_cast<quint32>(ratio);
    h.format = static_cast<quint32>(image.format());
    const QByteArray family = fontFamily.toUtf8().left(kFamilyRoom - 1);
    std::memcpy(h.family, family.constData(), static_cast<size_t>(family.size()));
    QByteArray out(reinterpret_cast<const char*>(&h), sizeof h);
    out.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return out;
}

ArtworkImage DecodeArtworkImage(const uchar* data, qint64 size)
{
    ArtworkImage a;
    Header h;
    if (!data || size < qint64(sizeof h))
        return a;
    std::memcpy(&h, data, sizeof h);
    // The pixel bytes the header claims; the data must hold exactly this much after the header.
    const qint64 pixels = qint64(h.bytesPerLine) * h.height;
    const auto format = static_cast<QImage::Format>(h.format);
    // E.g. a width of 576 needs bytesPerLine of at least 2304, four bytes per pixel in both
    // accepted formats.
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || size != qint64(sizeof h) + pixels ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        h.bytesPerLine < 4 * h.width || h.ratio < 1)
        return a;
    const uchar* bits = data + sizeof h;
    const int width = static_cast<int>(h.width), height = static_cast<int>(h.height);
    const auto bytesPerLine = static_cast<qsizetype>(h.bytesPerLine);
    // Used in place where the pixels are aligned as an image's rows must be.
    if (reinterpret_cast<quintptr>(bits) % 4 == 0)
        a.image = QImage(bits, width, height, bytesPerLine, format);
    else
        a.image = QImage(bits, width, height, bytesPerLine, format).copy();
    a.image.setDevicePixelRatio(h.ratio);
    a.ratio = static_cast<int>(h.ratio);
    // Terminates the family even if stored data filled all 48 bytes.
    h.family[kFamilyRoom - 1] = '\0';
    a.fontFamily = QString::fromUtf8(h.family);
    return a;
}

QString ArialFamily()
{
    // QFontInfo reports the family actually matched for the request, which need not be "Arial".
    return QFontInfo(QFont(QStringLiteral("Arial"))).family();
}

} // namespace vex
