#pragma once
// The window is laid out in twips; the screen counts device-independent
// pixels. Both conversions are fixed so that the X server's DPI cannot
// change the layout.

#include <cmath>

namespace quorlendix {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kTwipsPerPoint = 20;

// Every distance of the window's design falls on whole pixels.
constexpr int TwipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

// Where the page puts a point that does not fall on a whole pixel.
inline int TwipsToNearestPixel(int twips)
{
    return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}

// The pixel size of a font of the given point size, rounded to whole pixels
// as the screen shows them: 14.25 and 14 points give 19, 28 points 37.
inline int PointsToPixelSize(double points)
{
    return static_cast<int>(std::lround(points * kTwipsPerPoint / kTwipsPerPixel));
}

}  // namespace quorlendix
