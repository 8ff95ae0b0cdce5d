#pragma once
// The scale the toolkit draws the screens at, looked at once it has started
// and before the window shows: a scale the player set that the window cannot
// be drawn at (0, a negative or an absurd one, from QT_SCALE_FACTOR,
// QT_FONT_DPI or QT_SCREEN_SCALE_FACTORS) would show nothing, or a black
// window of gigabytes; a scale the desktop set that the window does not fit
// at is lowered instead.

#include <optional>
#include <string>

#include "app/startup/session/scale_limits.h"

namespace quorlendix {

// The one line that refuses the player's scale, as the player's variables
// stood before the game started; empty where the window can be drawn.
std::string ScaleRefusal(const ScaleVariables& player);

// Where the desktop set the scale and the window is to be drawn at another
// on the screen it starts on, the QT_SCALE_FACTOR that gives that scale;
// nothing where the desktop's scale stands.
std::optional<double> FactorToFitTheDesktopScale(const ScaleVariables& player);

}  // namespace quorlendix
