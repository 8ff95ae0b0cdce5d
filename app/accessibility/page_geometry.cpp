/*
 * Works out on request where the page, its characters and its foot stand on the screen. Boxes are
 * computed in the window's own pixels and then shifted by origin(), so a moved window needs no
 * update here.
 */
#include "app/accessibility/page_geometry.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPushButton>

#include "app/core/end_messages.h"
#include "app/core/twips.h"

namespace quorlendix {

QPoint PageGeometry::origin() const
{
    return window_.mapToGlobal(QPoint(0, 0));
}

QRect PageGeometry::page() const
{
    int top = 0;
    for (const QPushButton* button : window_.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        // QRect::bottom() is the last row inside: a button at 0, 30 high, ends at 29, and the page
        // starts at 30.
        top = std::max(top, button->geometry().bottom() + 1);
    }
    return QRect(0, top, window_.width(), window_.height() - top).translated(origin());
}

QRect PageGeometry::character(const VisibleText& text, int i) const
{
    if (i < 0 || i >= static_cast<int>(text.text.size())) {
        return {};
    }
    const SizedFont& font = fonts_.atSize(text.fontSize);
    const QFontMetricsF metrics(font.font);
    const QString printed = QString::fromStdU16String(text.text);
    // The advance of the characters before i gives its left edge; for i = 2 in "1243" that is the
    // width of "12".
    const qreal left = TwipsToNearestPixel(text.x) + metrics.horizontalAdvance(printed.left(i));
    const QRectF cell(left, TwipsToNearestPixel(text.y), metrics.horizontalAdvance(printed.mid(i, 1)), font.lineHeight);
    return cell.toAlignedRect().translated(origin());
}

QRect PageGeometry::line(const PageLine& line) const
{
    QRect box;
    for (const VisibleText& text : line.texts) {
        const int last = static_cast<int>(text.text.size()) - 1;
        // An empty text has last = -1; both boxes are then empty and leave the union as it was.
        box |= character(text, 0) | character(text, last);
    }
    return box;
}

QRect PageGeometry::foot() const
{
    const int top = TwipsToNearestPixel(kMessageY) + fonts_.atSize(WindowModel::kWindowFontSize).lineHeight;
    return QRect(0, top, window_.width(), std::max(0, window_.height() - top)).translated(origin());
}

}  // namespace quorlendix
