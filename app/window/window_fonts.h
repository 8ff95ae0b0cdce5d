#pragma once
// The fonts of the window: the window font, in which every text on the page
// is printed, at the sizes the games ask for, and the font of the buttons.

#include <map>

#include <QFont>

namespace quorlendix {

// One size of the window font with the figures that placing text needs, in
// pixels: the ascent (from the top of a line to its baseline) and the height
// of a line.
struct SizedFont {
    QFont font;
    int ascent = 0;
    int lineHeight = 0;
};

class WindowFonts {
public:
    // Registers the installed faces that stand in for the design's fonts; the
    // application object must exist.
    WindowFonts();

    // The window font at a point size, made once per pixel size.
    [[nodiscard]] const SizedFont& atSize(double points) const;

    [[nodiscard]] static QFont buttonFont(bool bold);

private:
    mutable std::map<int, SizedFont> byPixelSize_;
};

}  // namespace quorlendix
