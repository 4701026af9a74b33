#pragma once
#include <QFont>
#include <QSize>
#include <QString>

namespace vex {

// The smallest pixel size a value caption is drawn in: smaller digits can
// no longer be told apart reliably on a screen of 96 dots to the inch.
inline constexpr int kMinimumCaptionPixels = 8;

// `font` when `text` fits `width` pixels in it; else the same font at the
// largest smaller pixel size in which it fits, but never below
// `minimumPixels` (the text may still not fit then).
QFont FittingFont(const QFont& font, const QString& text, int width, int minimumPixels = kMinimumCaptionPixels);

// The longest end of `text` that fits `width` pixels in `font`: the text
// itself when it fits.
QString FittingTail(const QFont& font, const QString& text, int width);

// Whether `text` fits `box` in `font` when it breaks between words onto
// lines of the box's width.
bool WrappedTextFits(const QFont& font, const QString& text, QSize box);

// FittingFont for a text that breaks between words onto lines of `box`'s
// width, within its height: the words of a decoded report.
QFont FittingWrappedFont(const QFont& font, const QString& text, QSize box,
                         int minimumPixels = kMinimumCaptionPixels);

} // namespace vex
