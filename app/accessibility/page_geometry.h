#pragma once
// Where the page and what it shows stand on the screen, in the toolkit's
// global pixels: the page below the row of buttons, each character of a
// line where the window paints it, a line as the box around its texts, and
// the strip at the foot of the page where the status line stands.

#include <QRect>

#include "app/speech/page_text.h"
#include "app/startup/toolkit/window_fonts.h"

class QWidget;

namespace quorlendix {

class PageGeometry {
public:
    // fonts are those the page is painted in.
    PageGeometry(const QWidget& window, const WindowFonts& fonts) : window_(window), fonts_(fonts) {}

    // Below the buttons, to the foot of the window.
    [[nodiscard]] QRect page() const;
    // The glyph's cell of character i of text; none for i past its end.
    [[nodiscard]] QRect character(const VisibleText& text, int i) const;
    // Around every text of the line, from the top of the first to the foot of the lowest.
    [[nodiscard]] QRect line(const PageLine& line) const;
    // Below the end messages of both boards, where nothing is painted.
    [[nodiscard]] QRect foot() const;

private:
    [[nodiscard]] QPoint origin() const;

    const QWidget& window_;
    const WindowFonts& fonts_;
};

}  // namespace quorlendix
