#include "app/window/model_painter.h"

#include <cmath>

#include <QPainter>
#include <QPalette>
#include <QString>

#include "app/window/twips.h"

namespace quorlendix {

namespace {

// On a whole device pixel, so that glyphs stay crisp at any pixel ratio.
qreal SnapToDevice(int twips, qreal pixelRatio)
{
    const qreal logical = twips / static_cast<qreal>(kTwipsPerPixel);
    return std::round(logical * pixelRatio) / pixelRatio;
}

class ItemPainter {
public:
    ItemPainter(QPainter& painter, const QPalette& palette, const WindowFonts& fonts)
        : painter_(painter), palette_(palette), fonts_(fonts), pixelRatio_(painter.device()->devicePixelRatioF())
    {
    }

    void paint(const DrawnItem& item)
    {
        const QPointF at(SnapToDevice(item.x, pixelRatio_), SnapToDevice(item.y, pixelRatio_));
        const QColor colour = ColourOnPalette(item.colour, palette_);
        if (item.kind == ItemKind::Point) {
            painter_.fillRect(QRectF(at, QSizeF(1, 1)), colour);
        } else {
            paintText(item, at, colour);
        }
    }

private:
    // drawText takes the baseline; the item gives the top-left corner.
    void paintText(const DrawnItem& item, QPointF topLeft, const QColor& colour)
    {
        const SizedFont& font = fonts_.atSize(item.fontSize);
        painter_.setFont(font.font);
        painter_.setPen(colour);
        painter_.drawText(topLeft + QPointF(0, font.ascent), QString::fromStdU16String(item.text));
    }

    QPainter& painter_;
    const QPalette& palette_;
    const WindowFonts& fonts_;
    qreal pixelRatio_;
};

}  // namespace

QColor ColourOnPalette(Colour colour, const QPalette& palette)
{
    if (IsSystemColour(colour)) {
        // The games use two system colours only: the face and the text of a button.
        return palette.color(colour == colours::ButtonFace ? QPalette::Button : QPalette::ButtonText);
    }
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

// Text goes on an opaque background: each character cell is filled with the
// page colour, so a text hides what stood in its cells (the blank after a
// shortened Game 1 row erases the digit taken back).
void PaintModel(QPainter& painter, const QRect& page, const WindowModel& model, const QPalette& palette,
                const WindowFonts& fonts)
{
    const QColor face = palette.color(QPalette::Button);
    painter.fillRect(page, face);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(face);
    ItemPainter items(painter, palette, fonts);
    for (const DrawnItem& item : model.items()) {
        items.paint(item);
    }
}

}  // namespace quorlendix
