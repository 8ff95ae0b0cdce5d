#pragma once
// Where the window goes on the screen: at its design position wherever the
// whole window, frame included, fits the screen's available area, and
// otherwise moved the least that makes it fit. Along a side that the area
// is too short for, the window starts at the area's own start, so that its
// caption and buttons stay reachable.

namespace quorlendix {

struct ScreenBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// The new top-left corner of the window.
ScreenPoint FitOnScreen(const ScreenBox& window, const ScreenBox& available);

}  // namespace quorlendix
