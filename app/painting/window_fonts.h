#pragma once
// The fonts of the window: the window font, in which every text on the page
// is printed, at the sizes the games ask for, and the font of the buttons.

#include <map>
#include <optional>

#include <QFont>
#include <QString>
#include <QStringList>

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
    // The fonts below are the design's faces where they are installed, else
    // the installed faces that stand in for them, found when a font is first
    // asked for: the first look-up reads the whole font configuration, the
    // longest step of start-up, which had better come after the window is
    // on the screen. The application object must exist by then.

    // The window font at a point size, made once per pixel size.
    [[nodiscard]] const SizedFont& atSize(double points) const;

    [[nodiscard]] QFont buttonFont(bool bold) const;

    // The faces looked for, the design's first and each with its stand-ins:
    // the window font's, then the buttons'.
    [[nodiscard]] static QStringList facesLookedFor();

private:
    struct Families {
        QString window;
        QString button;
    };
    [[nodiscard]] const Families& families() const;

    mutable std::optional<Families> families_;
    mutable std::map<int, SizedFont> byPixelSize_;
};

}  // namespace quorlendix
