#pragma once
// The fonts of the window: the window font, in which every text on the page
// is printed, at the sizes the games ask for, and the font of the buttons.

#include <map>
#include <optional>

#include <QFont>
#include <QString>
#include <QStringList>

#include "app/routing/page_fit.h"

namespace quorlendix {

// One size of the window font with the figures that placing text needs, in
// pixels: the ascent (from the top of a line to its baseline) and the height
// of a line.
struct SizedFont {
    QFont font;
    int ascent = 0;
    int lineHeight = 0;
};

// The window font of a face at a pixel size: bold, in character cells of
// whole pixels.
[[nodiscard]] SizedFont MakeWindowFont(const QString& family, int pixelSize);

class WindowFonts {
public:
    // The fonts below are the design's faces where they are installed, else
    // the installed faces that stand in for them, found when a font is first
    // asked for: the first look-up reads the whole font configuration, the
    // longest step of start-up, which had better come after the window is
    // on the screen. The application object must exist by then.
    //
    // Where neither the design's window font nor its metric twin is
    // installed, the page is printed in an installed face with Cyrillic,
    // at the largest sizes up to the design's at which every page fits
    // the window: found in the same first look-up, which then measures the
    // pages' texts. The design's face and its twin are taken as they are,
    // for the page was laid out for their metrics.

    // The window font at a point size, made once per pixel size of the design.
    [[nodiscard]] const SizedFont& atSize(double points) const;

    [[nodiscard]] QFont buttonFont(bool bold) const;

    // The faces looked for, the design's first and each with its stand-ins:
    // the window font's, then the buttons'.
    [[nodiscard]] static QStringList facesLookedFor();

private:
    struct Families {
        QString window;
        QString button;
        PixelSizes windowSizes;  // by the design's pixel size; empty for the design's sizes
    };
    [[nodiscard]] const Families& families() const;

    mutable std::optional<Families> families_;
    mutable std::map<int, SizedFont> byPixelSize_;  // by the design's pixel size
};

}  // namespace quorlendix
