#pragma once
// The scales the window can be drawn at. Below a device-pixel ratio of 1 the
// toolkit draws its widgets only in part (the buttons' right and bottom
// edges, then whole buttons, go missing); above 8 the window, 3680 x 3888
// pixels at 8, is taller than the largest screens made (4320 rows) and its
// picture alone would take more than 57 MB. In between, a scale above 1 must
// let the window fit the screen it starts on, where it fits there at 1.
//
// A scale the player set for programs that breaks those rules is refused in
// one line. A scale the desktop set (its resolution in the X resources, as a
// desktop's text scaling or 200 % sets it, or the screen's own) is never
// refused: the window is drawn at the largest scale up to the desktop's at
// which it fits, within those bounds.

#include <string>
#include <vector>

namespace quorlendix {

inline constexpr double kSmallestScale = 1;
inline constexpr double kLargestScale = 8;

// Whether the toolkit draws the window whole at a device-pixel ratio.
bool DrawableScale(double ratio);

// The toolkit's variables that set the scale; an empty one counts as not set.
struct ScaleVariables {
    std::string scaleFactor;         // QT_SCALE_FACTOR
    std::string fontDpi;             // QT_FONT_DPI
    std::string screenScaleFactors;  // QT_SCREEN_SCALE_FACTORS
};

ScaleVariables ScaleFromEnvironment();

// Whether the player set any of them: the scale is then the player's, not
// the desktop's.
bool PlayerSetsTheScale(const ScaleVariables& variables);

// A screen as the toolkit scales it.
struct ScreenScale {
    double ratio = 1;        // device pixels to a logical pixel
    int availableWidth = 0;  // the free area, in logical pixels
    int availableHeight = 0;
};

struct WindowSize {
    int width = 0;  // logical pixels
    int height = 0;
};

// The scale the window is to be drawn at on the screen it starts on: the
// toolkit's where the player set it, and otherwise the desktop's, lowered to
// the largest at which the window fits that screen, or raised to the
// smallest it can be drawn at. A desktop's scale of 0 or below, or one that
// is no number, stands: no factor of the toolkit's changes it.
double ScaleToDrawAt(const ScaleVariables& variables, const ScreenScale& start, WindowSize window);

// The one line that refuses the scale, naming the variables that set it; or
// nothing where the window can be drawn on every screen and, at a scale the
// player set, fits the one it starts on.
std::string RefuseScale(const ScaleVariables& variables, const std::vector<ScreenScale>& screens,
                        const ScreenScale& start, WindowSize window);

}  // namespace quorlendix
