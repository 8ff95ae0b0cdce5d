/*
 * Fits a window into an area, each axis on its own.
 */
#include "app/startup/session/screen_fit.h"

#include <algorithm>

namespace quorlendix {

namespace {

int FitAlong(int start, int length, int areaStart, int areaLength)
{
    // Also keeps clamp's upper bound from falling below its lower one.
    if (length > areaLength) {
        return areaStart;
    }
    // Start 900, length 300, area 0 to 1000: start becomes 700.
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

ScreenPoint FitOnScreen(const ScreenBox& window, const ScreenBox& available)
{
    return {FitAlong(window.left, window.width, available.left, available.width),
            FitAlong(window.top, window.height, available.top, available.height)};
}

}  // namespace quorlendix
