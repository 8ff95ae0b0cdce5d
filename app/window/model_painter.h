#pragma once
// Paints what the window model holds: the page in the button face, then
// every point and text in the order in which the games drew them.

#include <QColor>

#include "app/colours.h"
#include "app/window/window_fonts.h"
#include "app/window_model.h"

class QPainter;
class QPalette;
class QRect;

namespace quorlendix {

// A colour of the games on the window: system colours come from the palette.
[[nodiscard]] QColor ColourOnPalette(Colour colour, const QPalette& palette);

void PaintModel(QPainter& painter, const QRect& page, const WindowModel& model, const QPalette& palette,
                const WindowFonts& fonts);

}  // namespace quorlendix
