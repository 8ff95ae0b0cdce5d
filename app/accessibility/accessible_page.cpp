#include "app/accessibility/accessible_page.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QPalette>
#include <QTextBoundaryFinder>

#include "app/core/colours.h"
#include "app/painting/model_painter.h"
#include "app/speech/spoken_screen.h"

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

// A stretch of the page's text that is one text as painted, or the blank
// between two texts of a line, or a line break: every character of the page
// is in exactly one.
struct Run {
    int start = 0;
    int end = 0;                        // not included
    const VisibleText* text = nullptr;  // none for a blank or a line break
    std::size_t line = 0;

    [[nodiscard]] bool holds(int offset) const { return offset >= start && offset < end; }
};

// Where each text stands in the page's text is the reading's own to say.
std::vector<Run> RunsOf(const PageReading& reading)
{
    std::vector<Run> runs;
    int lineStart = 0;
    for (std::size_t l = 0; l < reading.size(); ++l) {
        const PageLine& line = reading[l];
        int at = lineStart;
        for (std::size_t i = 0; i < line.texts.size(); ++i) {
            const int start = lineStart + static_cast<int>(line.offsetOf(i));
            if (start > at) {
                runs.push_back({at, start, nullptr, l});
            }
            at = start + static_cast<int>(line.texts[i].text.size());
            runs.push_back({start, at, &line.texts[i], l});
        }
        const int lineEnd = lineStart + static_cast<int>(line.text().size());
        if (l + 1 < reading.size()) {
            runs.push_back({lineEnd, lineEnd + 1, nullptr, l});
        }
        lineStart = lineEnd + 1;
    }
    return runs;
}

const Run* RunAt(const std::vector<Run>& runs, int offset)
{
    const auto run = std::find_if(runs.begin(), runs.end(), [offset](const Run& r) { return r.holds(offset); });
    return run == runs.end() ? nullptr : &*run;
}

// The language of every text of the game, as the bus names it.
constexpr auto kRussian = "language:ru;";

QString ColourAttribute(QStringView name, const QColor& colour)
{
    return QStringLiteral("%1:rgb(%2,%3,%4);").arg(name).arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

}  // namespace

AccessiblePage::AccessiblePage(QWidget& window, const Game& game, const PageGeometry& geometry)
    : AccessiblePart(window), game_(game), geometry_(geometry)
{
}

QString AccessiblePage::pageText() const
{
    return isValid() ? ToQString(PageTextOf(ReadScreen(game_))) : QString();
}

QRect AccessiblePage::rect() const
{
    return isValid() ? geometry_.page() : QRect();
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

// Where the glyph of a character stands on the screen; the blank between two
// texts of a line and the line breaks have none, and neither have a board's
// rows here: the board's list places each row.
QRect AccessiblePage::rectOf(const PageReading& reading, int offset) const
{
    const std::vector<Run> runs = RunsOf(reading);
    const Run* run = RunAt(runs, offset);
    if (run == nullptr || run->text == nullptr) {
        return {};
    }
    const std::vector<SpokenRow> rows = SpeakScreen(game_).rows;
    if (std::any_of(rows.begin(), rows.end(), [run](const SpokenRow& row) { return row.line == run->line; })) {
        return {};
    }
    return geometry_.character(*run->text, offset - run->start);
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

// The stretch of one colour, or of the blank between two texts, that holds
// offset: its language and, for a text, its colour and the page's as the
// window paints them, written as the toolkit's bridge to the bus reads them
// and hands them on ("color" becomes the bus's "fg-color" and
// "background-color" its "bg-color"). Every offset of the text is in
// one stretch, so that a client that walks from stretch to stretch comes
// to the end.
QString AccessiblePage::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    if (!isValid()) {
        return {};
    }
    const PageReading reading = ReadScreen(game_);
    const std::vector<Run> runs = RunsOf(reading);
    const Run* run = RunAt(runs, offset);
    if (run == nullptr) {
        return {};
    }
    *startOffset = run->start;
    *endOffset = run->end;
    QString attributes = QString::fromLatin1(kRussian);
    if (run->text != nullptr) {
        const QPalette& palette = gameWindow()->palette();
        attributes += ColourAttribute(u"color", ColourOnPalette(run->text->colour, palette)) +
                      ColourAttribute(u"background-color", ColourOnPalette(colours::ButtonFace, palette));
    }
    return attributes;
}

}  // namespace quorlendix
