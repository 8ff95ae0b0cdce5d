#include "app/startup/toolkit/qt_text_metrics.h"

#include <QFontMetrics>
#include <QRect>

#include "app/core/twips.h"

namespace quorlendix {

// In whole pixels, so that every line of a rules screen starts on a pixel
// row of its own.
int QtTextMetrics::lineHeight(double fontSize) const
{
    return fonts_.atSize(fontSize).lineHeight * kTwipsPerPixel;
}

int FaceMeasures::lineHeight(double fontSize) const
{
    return at(pixelSizeOf(fontSize)).lineHeight * kTwipsPerPixel;
}

TextExtent FaceMeasures::extentOf(TextView text, double fontSize) const
{
    const int pixelSize = pixelSizeOf(fontSize);
    auto found = extents_.find({pixelSize, Text(text)});
    if (found == extents_.end()) {
        found = extents_.emplace(std::pair(pixelSize, Text(text)), measure(text, pixelSize)).first;
    }
    return found->second;
}

int FaceMeasures::pixelSizeOf(double fontSize) const
{
    return PixelSizeFor(sizes_, PointsToPixelSize(fontSize));
}

const SizedFont& FaceMeasures::at(int pixelSize) const
{
    auto found = fonts_.find(pixelSize);
    if (found == fonts_.end()) {
        found = fonts_.emplace(pixelSize, MakeWindowFont(family_, pixelSize)).first;
    }
    return found->second;
}

// The ink as the glyphs' outlines give it, the cell as the opaque
// background fills it: from the top of the line, one line high. The
// toolkit's tight rectangle of a text counts its blanks at either end as
// ink, so only what stands between them is measured, from where it begins.
TextExtent FaceMeasures::measure(TextView text, int pixelSize) const
{
    const SizedFont& font = at(pixelSize);
    const QFontMetrics metrics(font.font);
    const QString string = QString::fromStdU16String(std::u16string(text));
    const QString printed = string.trimmed();
    const int before = metrics.horizontalAdvance(string.left(string.indexOf(printed)));
    const QRect ink = printed.isEmpty() ? QRect() : metrics.tightBoundingRect(printed).translated(before, font.ascent);
    return {metrics.horizontalAdvance(string), font.lineHeight,         ink.left(), ink.top(),
            ink.left() + ink.width(),          ink.top() + ink.height()};
}

}  // namespace quorlendix
