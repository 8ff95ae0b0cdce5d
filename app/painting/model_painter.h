#pragma once
// Paints what the window model holds: the page in the button face, then
// every point and text in the order in which the games drew them.

#include <map>
#include <tuple>

#include <QColor>
#include <QImage>
#include <QPointF>

#include "app/core/colours.h"
#include "app/core/window_model.h"
#include "app/startup/toolkit/window_fonts.h"

class QPainter;
class QPalette;
class QRect;

namespace quorlendix {

// A colour of the games as the window paints it and the accessible side
// reports it: system colours come from the palette, and on any palette but
// the toolkit's light default every text is made readable on the face.
[[nodiscard]] QColor ColourOnPalette(Colour colour, const QPalette& palette);

// The texts of the page as pictures, each drawn once with its opaque
// background and then only copied. Laying out a text and blending its glyphs
// costs several times more than copying its picture, and every repaint draws
// the same texts again: a full Game 1 board is 51 of them.
class TextPictures {
public:
    explicit TextPictures(const WindowFonts& fonts) : fonts_(fonts) {}

    // Paints the text of item with its top-left corner at topLeft, in pen
    // on the painter's background colour.
    void paint(QPainter& painter, const DrawnItem& item, QPointF topLeft, const QColor& pen);

    // Forgets every picture not painted since the last call, so that only
    // the texts on the page are kept.
    void dropUnpainted();

private:
    struct Key {
        Text text;
        double fontSize;
        QRgb pen;
        QRgb background;
        qreal pixelRatio;

        friend bool operator<(const Key& a, const Key& b)
        {
            return std::tie(a.text, a.fontSize, a.pen, a.background, a.pixelRatio) <
                   std::tie(b.text, b.fontSize, b.pen, b.background, b.pixelRatio);
        }
    };
    struct Picture {
        QImage image;
        QPointF offset;  // of the image's corner from the text's top-left corner
        bool painted = true;
    };

    [[nodiscard]] Picture draw(const Key& key) const;

    const WindowFonts& fonts_;
    std::map<Key, Picture> pictures_;
};

void PaintModel(QPainter& painter, const QRect& page, const WindowModel& model, const QPalette& palette,
                TextPictures& texts);

}  // namespace quorlendix
