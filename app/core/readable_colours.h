#pragma once
// The colours the page is painted in. The design chose its red, green, blue
// and purple for a light grey page; on any other page, a dark one or one of
// high contrast, each text keeps its colour's hue but takes the lightness at
// which it stands at least 4.5:1 against the page, so that it stays
// readable (the contrast of relative luminances, as the web's accessibility
// guidelines measure it).

#include "app/core/colours.h"

namespace quorlendix {

inline constexpr double kReadableContrast = 4.5;

inline constexpr Colour Rgb(int red, int green, int blue)
{
    return static_cast<Colour>(red) | (static_cast<Colour>(green) << 8) | (static_cast<Colour>(blue) << 16);
}

// Of an &H00BBGGRR colour: 0 for black, 1 for white.
[[nodiscard]] double RelativeLuminance(Colour colour);
// From 1 (the same luminance) to 21 (black against white).
[[nodiscard]] double ContrastRatio(Colour a, Colour b);

// ink itself where it already stands at kReadableContrast against page;
// otherwise ink's hue and saturation at the lightness nearest its own that
// does, lighter on a dark page and darker on a light one.
[[nodiscard]] Colour ReadableOn(Colour ink, Colour page);

// The two system colours the page reads from the desktop's palette.
struct PagePalette {
    Colour face = 0;  // the button face: the page
    Colour text = 0;  // the button text: the boards' rows
};

// The palette the toolkit paints with where the desktop gives none: its
// built-in light colours, a face of #EFEFEF and black text. A desktop
// palette with this face and text shows the page exactly as the toolkit's
// default does, so it is taken for it too; any other face or text is a
// palette the design's colours were not chosen for.
inline constexpr PagePalette kToolkitLightDefault{Rgb(0xEF, 0xEF, 0xEF), Rgb(0, 0, 0)};
[[nodiscard]] constexpr bool IsToolkitLightDefault(const PagePalette& palette)
{
    return palette.face == kToolkitLightDefault.face && palette.text == kToolkitLightDefault.text;
}

// The &H00BBGGRR colour that a colour of the games is painted in on a page
// of that palette: the design's colours as they are on the toolkit's light
// default, every other colour readable on the face. The face itself is the
// page's own colour (the invisible point that moves the text cursor) and
// stays the face.
[[nodiscard]] Colour PaintedColour(Colour colour, const PagePalette& palette);

}  // namespace quorlendix
