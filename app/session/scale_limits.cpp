/*
 * Decides whether the window can be shown at the scale in force, and words the refusal if not.
 * RefuseScale first checks the ratio of every screen against the drawable range, then whether the
 * window fits the screen it starts on; an empty result means the scale is accepted. The variables
 * serve only to name the source of the scale in the message and do not enter the arithmetic.
 */
#include "app/session/scale_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/session/environment_variable.h"

namespace quorlendix {

namespace {

// Three decimals at most and no exponent, but for a scale too small for
// them.
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string number = text;
    if (number.find('.') != std::string::npos) {
        // Cuts "1.500" to "1.5"; "2.000" becomes "2." here and loses its point in the next step.
        number.erase(number.find_last_not_of('0') + 1);
        number.erase(number.find_last_not_of('.') + 1);
    }
    // A scale of 0.0004 has been cut to "0" by now, so it is printed again with three significant
    // digits.
    if (std::isfinite(value) && value != 0 && std::stod(number) == 0) {
        std::snprintf(text, sizeof text, "%.3g", value);
        number = text;
    }
    return number;
}

// What set the scale: the variables that are set, else the screen itself.
std::string Source(const ScaleVariables& variables)
{
    std::string source;
    const auto add = [&source](const char* name, const std::string& value) {
        if (!value.empty()) {
            source += (source.empty() ? "" : ", ") + std::string(name) + "=" + value;
        }
    };
    add("QT_SCALE_FACTOR", variables.scaleFactor);
    add("QT_FONT_DPI", variables.fontDpi);
    add("QT_SCREEN_SCALE_FACTORS", variables.screenScaleFactors);
    return source.empty() ? "the screen" : source;
}

bool Holds(double width, double height, WindowSize window)
{
    return window.width <= width && window.height <= height;
}

std::string Size(double width, double height)
{
    return std::to_string(std::lround(width)) + "x" + std::to_string(std::lround(height));
}

}  // namespace

bool DrawableScale(double ratio)
{
    return std::isfinite(ratio) && ratio >= kSmallestScale && ratio <= kLargestScale;
}

ScaleVariables ScaleFromEnvironment()
{
    return {EnvironmentVariable("QT_SCALE_FACTOR"), EnvironmentVariable("QT_FONT_DPI"),
            EnvironmentVariable("QT_SCREEN_SCALE_FACTORS")};
}

std::string RefuseScale(const ScaleVariables& variables, const std::vector<ScreenScale>& screens,
                        const ScreenScale& start, WindowSize window)
{
    const std::string gives = "quorlendix: " + Source(variables) + " gives the window a scale of ";
    const auto undrawable = std::find_if_not(screens.begin(), screens.end(),
                                             [](const ScreenScale& screen) { return DrawableScale(screen.ratio); });
    if (undrawable != screens.end()) {
        return gives + Number(undrawable->ratio) + "; it can be drawn at scales from " + Number(kSmallestScale) +
               " to " + Number(kLargestScale) + " only";
    }
    const double freeWidth = start.availableWidth * start.ratio;  // device pixels
    const double freeHeight = start.availableHeight * start.ratio;
    // Refuses only where a smaller scale would help. A window of 800x700 on a screen with 960x540
    // available at ratio 2 does not fit, but the 1920x1080 device pixels would hold it at scale 1.
    // If even those are too few, no complaint is made.
    if (Holds(start.availableWidth, start.availableHeight, window) || !Holds(freeWidth, freeHeight, window)) {
        return {};
    }
    // Rounded down to hundredths, so that the advised scale still fits: 1080 / 700 is 1.5428, and
    // 1.54 needs 1078 pixels where 1.55 would need 1085.
    const double fitting = std::floor(std::min(freeWidth / window.width, freeHeight / window.height) * 100) / 100;
    return gives + Number(start.ratio) + ", at which its " +
           Size(window.width * start.ratio, window.height * start.ratio) + " pixels do not fit the screen's free " +
           Size(freeWidth, freeHeight) + "; a scale of at most " + Number(fitting) + " fits";
}

}  // namespace quorlendix
