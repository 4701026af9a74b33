#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace vex {

// A picture that the build rendered for one device pixel ratio, stored as
// its pixels so that showing it costs no decoding: a fixed header (size,
// ratio, pixel format, the font family that "Arial" resolved to when it was
// drawn) and the rows of pixels.
struct ArtworkImage {
    QImage image; // null when the data is not such a picture
    int ratio = 0;
    QString fontFamily;
};

QByteArray EncodeArtworkImage(const QImage& image, int ratio, const QString& fontFamily);

// Reads the picture in place: the image uses `data`, which must outlive it
// (a compiled-in resource does).
ArtworkImage DecodeArtworkImage(const uchar* data, qint64 size);

// The family that texts set in "Arial" are drawn with here.
QString ArialFamily();

} // namespace vex
