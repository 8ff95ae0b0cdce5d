#include "app/painting/model_painter.h"

#include <cmath>
#include <map>

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QString>

#include "app/core/readable_colours.h"
#include "app/core/twips.h"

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
    ItemPainter(QPainter& painter, const QPalette& palette, TextPictures& texts)
        : painter_(painter), palette_(palette), texts_(texts), pixelRatio_(painter.device()->devicePixelRatioF())
    {
    }

    void paint(const DrawnItem& item)
    {
        const QPointF at(SnapToDevice(item.x, pixelRatio_), SnapToDevice(item.y, pixelRatio_));
        const QColor colour = colourOf(item.colour);
        if (item.kind == ItemKind::Point) {
            painter_.fillRect(QRectF(at, QSizeF(1, 1)), colour);
        } else {
            texts_.paint(painter_, item, at, colour);
        }
    }

private:
    // A page holds a handful of colours in many texts; each is resolved on
    // the palette once a paint, as a colour made readable takes a search.
    QColor colourOf(Colour colour)
    {
        auto found = colours_.find(colour);
        if (found == colours_.end()) {
            found = colours_.emplace(colour, ColourOnPalette(colour, palette_)).first;
        }
        return found->second;
    }

    QPainter& painter_;
    const QPalette& palette_;
    TextPictures& texts_;
    qreal pixelRatio_;
    std::map<Colour, QColor> colours_;
};

Colour ColourOf(const QColor& colour)
{
    return Rgb(colour.red(), colour.green(), colour.blue());
}

PagePalette PagePaletteOf(const QPalette& palette)
{
    return {ColourOf(palette.color(QPalette::Button)), ColourOf(palette.color(QPalette::ButtonText))};
}

}  // namespace

QColor ColourOnPalette(Colour colour, const QPalette& palette)
{
    const Colour painted = PaintedColour(colour, PagePaletteOf(palette));
    return {RedOf(painted), GreenOf(painted), BlueOf(painted)};
}

void TextPictures::paint(QPainter& painter, const DrawnItem& item, QPointF topLeft, const QColor& pen)
{
    const Key key{item.text, item.fontSize, pen.rgba(), painter.background().color().rgba(),
                  painter.device()->devicePixelRatioF()};
    auto found = pictures_.find(key);
    if (found == pictures_.end()) {
        found = pictures_.emplace(key, draw(key)).first;
    }
    found->second.painted = true;
    painter.drawImage(topLeft + found->second.offset, found->second.image);
}

void TextPictures::dropUnpainted()
{
    for (auto entry = pictures_.begin(); entry != pictures_.end();) {
        if (entry->second.painted) {
            entry->second.painted = false;
            ++entry;
        } else {
            entry = pictures_.erase(entry);
        }
    }
}

// The text as drawText paints it on an opaque background, on a transparent
// picture large enough for the background cell and any ink past it. The
// picture's corner falls on a whole device pixel, so that copying it puts
// every glyph where drawText would have.
TextPictures::Picture TextPictures::draw(const Key& key) const
{
    const SizedFont& font = fonts_.atSize(key.fontSize);
    const QString text = QString::fromStdU16String(key.text);
    const QFontMetricsF metrics(font.font);
    const QRectF covered = metrics.boundingRect(text)
                               .translated(0, font.ascent)
                               .united(QRectF(0, 0, metrics.horizontalAdvance(text), metrics.height()))
                               .adjusted(-1, -1, 1, 1);  // for the antialiased edges
    const QRect device = QRectF(covered.topLeft() * key.pixelRatio, covered.size() * key.pixelRatio).toAlignedRect();
    const QPointF offset = QPointF(device.topLeft()) / key.pixelRatio;

    QImage image(device.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(key.pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font.font);
    painter.setPen(QColor::fromRgba(key.pen));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QColor::fromRgba(key.background));
    // drawText takes the baseline; the item gives the top-left corner.
    painter.drawText(QPointF(0, font.ascent) - offset, text);
    return {image, offset};
}

// Text goes on an opaque background: each character cell is filled with the
// page colour, so a text hides what stood in its cells (the blank after a
// shortened Game 1 row erases the digit taken back).
void PaintModel(QPainter& painter, const QRect& page, const WindowModel& model, const QPalette& palette,
                TextPictures& texts)
{
    const QColor face = ColourOnPalette(colours::ButtonFace, palette);
    painter.fillRect(page, face);
    painter.setBackground(face);
    ItemPainter items(painter, palette, texts);
    for (const DrawnItem& item : model.items()) {
        items.paint(item);
    }
    texts.dropUnpainted();
}

}  // namespace quorlendix
