#pragma once
#include <QFont>
#include <QString>

namespace vex {

// The smallest pixel size a value caption is drawn in: smaller digits can
// no longer be told apart reliably on a screen of 96 dots to the inch.
inline constexpr int kMinimumCaptionPixels = 8;

// `font` when `text` fits `width` pixels in it; else the same font at the
// largest smaller pixel size in which it fits, but never below
// `minimumPixels` (the text may still not fit then).
QFont FittingFont(const QFont& font, const QString& text, int width, int minimumPixels = kMinimumCaptionPixels);

} // namespace vex
