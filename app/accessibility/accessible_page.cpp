#include "app/accessibility/accessible_page.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include "app/core/colours.h"
#include "app/painting/model_painter.h"
#include "app/painting/twips.h"

namespace quorlendix {

namespace {

using Segment = std::pair<int, int>;  // start, end (not included)

// A word runs from its first character to the next word's, the blanks and
// line break after it included, a score such as "$$**" being a word of its
// own; lines end after their line break: the units a screen reader steps
// through.
std::vector<Segment> SegmentsOf(const QString& text, QAccessible::TextBoundaryType type)
{
    const int length = static_cast<int>(text.size());
    std::vector<Segment> segments;
    auto cutAt = [&segments](int start) {
        if (!segments.empty()) {
            segments.back().second = start;
        }
        segments.emplace_back(start, start);
    };
    switch (type) {
    case QAccessible::CharBoundary:
        for (int i = 0; i < length; ++i) {
            segments.emplace_back(i, i + 1);
        }
        return segments;
    case QAccessible::WordBoundary:
        cutAt(0);
        for (int i = 1; i < length; ++i) {
            if (!text[i].isSpace() && text[i - 1].isSpace()) {
                cutAt(i);
            }
        }
        break;
    case QAccessible::SentenceBoundary: {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
        cutAt(0);
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < length; at = finder.toNextBoundary()) {
            cutAt(static_cast<int>(at));
        }
        break;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        cutAt(0);
        for (int i = 0; i + 1 < length; ++i) {
            if (text[i] == u'\n') {
                cutAt(i + 1);
            }
        }
        break;
    case QAccessible::NoBoundary: segments.emplace_back(0, length); return segments;
    }
    segments.back().second = length;
    return segments;
}

// The segment that holds offset, and its neighbours by step (-1 before, 1
// after); none outside the text.
QString SegmentNear(const QString& text, int offset, QAccessible::TextBoundaryType type, int step, int* startOffset,
                    int* endOffset)
{
    *startOffset = *endOffset = -1;
    const std::vector<Segment> segments = SegmentsOf(text, type);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (offset >= segments[i].first && offset < segments[i].second) {
            const auto wanted = static_cast<std::ptrdiff_t>(i) + step;
            if (wanted < 0 || wanted >= static_cast<std::ptrdiff_t>(segments.size())) {
                return {};
            }
            const Segment& found = segments[static_cast<std::size_t>(wanted)];
            *startOffset = found.first;
            *endOffset = found.second;
            return text.mid(found.first, found.second - found.first);
        }
    }
    return {};
}

QString ToQString(const Text& text)
{
    return QString::fromStdU16String(text);
}

}  // namespace

AccessiblePage::AccessiblePage(QWidget& window, const Game& game, const WindowFonts& fonts)
    : AccessiblePart(window), game_(game), fonts_(fonts)
{
}

QString AccessiblePage::pageText() const
{
    return isValid() ? ToQString(PageTextOf(ReadScreen(game_))) : QString();
}

// The whole client area: the games print from its top-left corner.
QRect AccessiblePage::rect() const
{
    if (!isValid()) {
        return {};
    }
    return {gameWindow()->mapToGlobal(QPoint(0, 0)), gameWindow()->size()};
}

QAccessible::State AccessiblePage::state() const
{
    QAccessible::State state = AccessiblePart::state();
    state.multiLine = true;
    return state;
}

void* AccessiblePage::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
}

void AccessiblePage::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

void AccessiblePage::addSelection(int /*startOffset*/, int /*endOffset*/) {}

void AccessiblePage::removeSelection(int /*selectionIndex*/) {}

void AccessiblePage::setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) {}

void AccessiblePage::setCursorPosition(int position)
{
    caret_ = std::clamp(position, 0, characterCount());
}

QString AccessiblePage::text(int startOffset, int endOffset) const
{
    const QString text = pageText();
    if (endOffset < 0 || endOffset > text.size()) {
        endOffset = static_cast<int>(text.size());
    }
    startOffset = std::clamp(startOffset, 0, endOffset);
    return text.mid(startOffset, endOffset - startOffset);
}

QString AccessiblePage::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    return SegmentNear(pageText(), offset, boundaryType, -1, startOffset, endOffset);
}

QString AccessiblePage::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                        int* endOffset) const
{
    return SegmentNear(pageText(), offset, boundaryType, 1, startOffset, endOffset);
}

QString AccessiblePage::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const
{
    return SegmentNear(pageText(), offset, boundaryType, 0, startOffset, endOffset);
}

int AccessiblePage::characterCount() const
{
    return static_cast<int>(pageText().size());
}

AccessiblePage::Place AccessiblePage::placeOf(const PageReading& reading, int offset) const
{
    int lineStart = 0;
    for (const PageLine& line : reading) {
        const int length = static_cast<int>(line.text().size());
        if (offset < lineStart + length) {
            for (std::size_t i = line.texts.size(); i-- > 0;) {
                const int start = lineStart + static_cast<int>(line.offsetOf(i));
                if (offset >= start) {
                    return {&line.texts[i], start};
                }
            }
        }
        lineStart += length + 1;  // and its line break
    }
    return {};
}

// Where the glyph of a character stands on the screen; the blank between two
// texts of a line and the line breaks have none.
QRect AccessiblePage::rectOf(const PageReading& reading, int offset) const
{
    const Place place = placeOf(reading, offset);
    const int inText = offset - place.start;
    if (place.text == nullptr || inText >= static_cast<int>(place.text->text.size())) {
        return {};
    }
    const SizedFont& font = fonts_.atSize(place.text->fontSize);
    const QFontMetricsF metrics(font.font);
    const QString text = ToQString(place.text->text);
    const qreal left = TwipsToNearestPixel(place.text->x) + metrics.horizontalAdvance(text.left(inText));
    const QRectF cell(left, TwipsToNearestPixel(place.text->y), metrics.horizontalAdvance(text.mid(inText, 1)),
                      font.lineHeight);
    return cell.toAlignedRect().translated(gameWindow()->mapToGlobal(QPoint(0, 0)));
}

QRect AccessiblePage::characterRect(int offset) const
{
    return isValid() ? rectOf(ReadScreen(game_), offset) : QRect();
}

int AccessiblePage::offsetAtPoint(const QPoint& point) const
{
    if (!isValid()) {
        return -1;
    }
    const PageReading reading = ReadScreen(game_);
    const int count = static_cast<int>(PageTextOf(reading).size());
    for (int offset = 0; offset < count; ++offset) {
        if (rectOf(reading, offset).contains(point)) {
            return offset;
        }
    }
    return -1;
}

void AccessiblePage::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

// The colour of the text at offset, as the window paints it, over the
// whole of that text; written as the toolkit's bridge to the bus reads it
// and hands it on as the bus's "fg-color".
QString AccessiblePage::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    if (!isValid()) {
        return {};
    }
    const PageReading reading = ReadScreen(game_);
    const Place place = placeOf(reading, offset);
    if (place.text == nullptr) {
        return {};
    }
    *startOffset = place.start;
    *endOffset = place.start + static_cast<int>(place.text->text.size());
    const QColor colour = ColourOnPalette(place.text->colour, gameWindow()->palette());
    return QStringLiteral("color:rgb(%1,%2,%3);").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

}  // namespace quorlendix
