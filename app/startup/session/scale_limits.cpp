#include "app/startup/session/scale_limits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/startup/session/environment_variable.h"

namespace quorlendix {

namespace {

// Three decimals at most and no exponent, but for a scale too small for
// them; written the same under every locale, as the toolkit reads its
// variables, where printf would follow the player's (2,000 for 2).
std::string Number(double value, std::chars_format format = std::chars_format::fixed)
{
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value, format, 3);
    std::string number(text, written.ptr);
    if (format == std::chars_format::fixed && number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        number.erase(number.find_last_not_of('.') + 1);
    }
    if (value != 0 && (number == "0" || number == "-0")) {
        return Number(value, std::chars_format::general);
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

// The screen's free area in device pixels, which stay the same at any scale.
double FreeWidth(const ScreenScale& screen)
{
    return screen.availableWidth * screen.ratio;
}

double FreeHeight(const ScreenScale& screen)
{
    return screen.availableHeight * screen.ratio;
}

// The largest scale, in hundredths, at which the window fits the screen's
// free area.
double LargestFitting(const ScreenScale& screen, WindowSize window)
{
    return std::floor(std::min(FreeWidth(screen) / window.width, FreeHeight(screen) / window.height) * 100) / 100;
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

bool PlayerSetsTheScale(const ScaleVariables& variables)
{
    return !variables.scaleFactor.empty() || !variables.fontDpi.empty() || !variables.screenScaleFactors.empty();
}

double ScaleToDrawAt(const ScaleVariables& variables, const ScreenScale& start, WindowSize window)
{
    // No factor turns a scale of 0 or below, or one that is no number, into
    // another; the refusal judges it as it judges the player's.
    if (PlayerSetsTheScale(variables) || !std::isfinite(start.ratio) || start.ratio <= 0) {
        return start.ratio;
    }
    if (start.ratio < kSmallestScale) {
        return kSmallestScale;
    }
    return std::clamp(std::min(start.ratio, LargestFitting(start, window)), kSmallestScale, kLargestScale);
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
    if (!PlayerSetsTheScale(variables) || Holds(start.availableWidth, start.availableHeight, window) ||
        !Holds(FreeWidth(start), FreeHeight(start), window)) {
        return {};
    }
    return gives + Number(start.ratio) + ", at which its " +
           Size(window.width * start.ratio, window.height * start.ratio) + " pixels do not fit the screen's free " +
           Size(FreeWidth(start), FreeHeight(start)) + "; a scale of at most " + Number(LargestFitting(start, window)) +
           " fits";
}

}  // namespace quorlendix
