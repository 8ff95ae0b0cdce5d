#pragma once
// The scale the toolkit draws the screens at, looked at once it has started
// and before the window shows: a scale it cannot draw the window at (0, a
// negative or an absurd one, from QT_SCALE_FACTOR, QT_FONT_DPI or
// QT_SCREEN_SCALE_FACTORS) would show nothing, or a black window of
// gigabytes.

#include <string>

namespace quorlendix {

// The one line that refuses the screens' scale; empty where the window can
// be drawn.
std::string ScaleRefusal();

}  // namespace quorlendix
