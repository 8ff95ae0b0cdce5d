#include "app/core/readable_colours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorlendix {

namespace {

// An sRGB channel of 0..255 as linear light.
double LinearLight(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Hsl {
    double hue = 0;  // in sixths of a turn, 0..6
    double saturation = 0;
    double lightness = 0;
};

Hsl HslOf(Colour colour)
{
    const std::array<double, 3> rgb{RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0};
    const double high = *std::max_element(rgb.begin(), rgb.end());
    const double low = *std::min_element(rgb.begin(), rgb.end());
    const double chroma = high - low;
    Hsl hsl;
    hsl.lightness = (high + low) / 2;
    if (chroma == 0) {
        return hsl;
    }
    hsl.saturation = chroma / (1 - std::abs(2 * hsl.lightness - 1));
    if (high == rgb[0]) {
        hsl.hue = std::fmod((rgb[1] - rgb[2]) / chroma + 6, 6);
    } else if (high == rgb[1]) {
        hsl.hue = (rgb[2] - rgb[0]) / chroma + 2;
    } else {
        hsl.hue = (rgb[0] - rgb[1]) / chroma + 4;
    }
    return hsl;
}

int Channel(double value)
{
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

Colour ColourOf(const Hsl& hsl)
{
    const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
    const double second = chroma * (1 - std::abs(std::fmod(hsl.hue, 2) - 1));
    const double low = hsl.lightness - chroma / 2;
    std::array<double, 3> rgb{};
    switch (static_cast<int>(hsl.hue) % 6) {
    case 0: rgb = {chroma, second, 0}; break;
    case 1: rgb = {second, chroma, 0}; break;
    case 2: rgb = {0, chroma, second}; break;
    case 3: rgb = {0, second, chroma}; break;
    case 4: rgb = {second, 0, chroma}; break;
    default: rgb = {chroma, 0, second}; break;
    }
    return Rgb(Channel(rgb[0] + low), Channel(rgb[1] + low), Channel(rgb[2] + low));
}

Colour ResolvedOn(Colour colour, const PagePalette& palette)
{
    if (!IsSystemColour(colour)) {
        return colour;
    }
    // The games use two system colours only: the face and the text of a button.
    return colour == colours::ButtonFace ? palette.face : palette.text;
}

}  // namespace

double RelativeLuminance(Colour colour)
{
    return 0.2126 * LinearLight(RedOf(colour)) + 0.7152 * LinearLight(GreenOf(colour)) +
           0.0722 * LinearLight(BlueOf(colour));
}

double ContrastRatio(Colour a, Colour b)
{
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// With hue and saturation fixed, luminance grows with lightness, from black
// at 0 to white at 1; one of the two stands at least 4.58:1 against any
// page, so the search toward the one farther from the page always ends
// readable. It halves the stretch between the last lightness found too
// dim and the last found readable, testing the colour as painted, in whole
// channel values.
Colour ReadableOn(Colour ink, Colour page)
{
    if (ContrastRatio(ink, page) >= kReadableContrast) {
        return ink;
    }
    const bool lighter = ContrastRatio(Rgb(255, 255, 255), page) >= ContrastRatio(Rgb(0, 0, 0), page);
    Hsl hsl = HslOf(ink);
    double dim = hsl.lightness;
    double readable = lighter ? 1.0 : 0.0;
    Colour found = lighter ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
    for (int step = 0; step < 24; ++step) {
        hsl.lightness = (dim + readable) / 2;
        const Colour tried = ColourOf(hsl);
        if (ContrastRatio(tried, page) >= kReadableContrast) {
            readable = hsl.lightness;
            found = tried;
        } else {
            dim = hsl.lightness;
        }
    }
    return found;
}

Colour PaintedColour(Colour colour, const PagePalette& palette)
{
    const Colour resolved = ResolvedOn(colour, palette);
    if (colour == colours::ButtonFace || IsToolkitLightDefault(palette)) {
        return resolved;
    }
    return ReadableOn(resolved, palette.face);
}

}  // namespace quorlendix
