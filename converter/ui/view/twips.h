#pragma once
#include <QRect>

namespace vex {

// Positions and sizes of the window's controls are laid out in twips (1440 to
// the inch). Qt lays widgets out in device-independent pixels of 96 to the
// inch and scales them to the screen itself, so one pixel is 15 twips here.
constexpr int kTwipsPerPixel = 15;

constexpr int Twips(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

} // namespace vex
