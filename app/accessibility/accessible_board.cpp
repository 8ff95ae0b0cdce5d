/*
 * Answers an accessibility client's questions about the board's rows by reading the game afresh on
 * each call, so no copy of a row's name or place can go stale. The row objects are made once and
 * live as long as the board; each keeps its index and passes questions about itself back to the
 * board. How many of them count as children at a given moment follows from the rows SpeakScreen
 * gives.
 */
#include "app/accessibility/accessible_board.h"

#include <algorithm>

#include "app/speech/screen_reading.h"
#include "app/speech/spoken_screen.h"

namespace quorlendix {

AccessibleRow::AccessibleRow(QWidget& window, AccessibleBoard& board, int index)
    : AccessiblePart(window), board_(&board), index_(index)
{
}

QAccessibleInterface* AccessibleRow::parent() const
{
    return board_;
}

QString AccessibleRow::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? board_->nameOfRow(index_) : QString();
}

QRect AccessibleRow::rect() const
{
    return board_->rectOfRow(index_);
}

AccessibleBoard::AccessibleBoard(QWidget& window, const Game& game, const PageGeometry& geometry)
    : AccessiblePart(window), game_(game), geometry_(geometry)
{
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i] = new AccessibleRow(window, *this, static_cast<int>(i));
        rowIds_[i] = QAccessible::registerAccessibleInterface(rows_[i]);
    }
}

AccessibleBoard::~AccessibleBoard()
{
    // The toolkit's cache owns the rows, so they are deleted through their ids; a plain delete
    // would leave the cache pointing at freed memory.
    for (const QAccessible::Id id : rowIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QString AccessibleBoard::nameOfRow(int index) const
{
    const SpokenScreen spoken = SpeakScreen(game_);
    // A row object outlives the row it stood for: with three rows spoken, index 3 still has an
    // object but gets an empty name.
    if (!isValid() || index < 0 || index >= static_cast<int>(spoken.rows.size())) {
        return {};
    }
    return QString::fromStdU16String(spoken.rows[static_cast<std::size_t>(index)].whole);
}

QRect AccessibleBoard::rectOfRow(int index) const
{
    const std::vector<QRect> rects = rowRects();
    return index >= 0 && index < static_cast<int>(rects.size()) ? rects[static_cast<std::size_t>(index)] : QRect();
}

std::vector<QRect> AccessibleBoard::rowRects() const
{
    if (!isValid()) {
        return {};
    }
    const PageReading reading = ReadScreen(game_);
    std::vector<QRect> rects;
    for (const SpokenRow& row : SpeakScreen(game_).rows) {
        // A row whose line is not in the reading gets an empty rectangle instead of being skipped,
        // so that rects[i] stays the place of row i.
        rects.push_back(row.line < reading.size() ? geometry_.line(reading[row.line]) : QRect());
    }
    return rects;
}

QAccessibleInterface* AccessibleBoard::child(int index) const
{
    return index >= 0 && index < childCount() ? rows_[static_cast<std::size_t>(index)] : nullptr;
}

int AccessibleBoard::childCount() const
{
    return isValid() ? static_cast<int>(SpeakScreen(game_).rows.size()) : 0;
}

int AccessibleBoard::indexOfChild(const QAccessibleInterface* child) const
{
    // A stranger or null is not found and ends up at rows_.size(). A row object beyond those now
    // shown is found but also gives -1, in step with child().
    const auto* found = std::find(rows_.begin(), rows_.end(), child);
    const auto index = static_cast<int>(found - rows_.begin());
    return index < childCount() ? index : -1;
}

// Named for what the rows are; a board of neither game is none.
QString AccessibleBoard::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid()) {
        return {};
    }
    switch (ScreenShown(game_.state)) {
    case Screen::Board1: return QStringLiteral("Попытки");
    case Screen::Board2: return QStringLiteral("Ходы");
    case Screen::Start:
    case Screen::Rules1:
    case Screen::Rules2: break;
    }
    return {};
}

// Around its rows; nowhere while it has none, so that no screen reader
// reviews an empty list.
QRect AccessibleBoard::rect() const
{
    // Uniting with a null rectangle changes nothing, so the empty start does not pull the box
    // towards the screen's origin.
    QRect box;
    for (const QRect& row : rowRects()) {
        box |= row;
    }
    return box;
}

}  // namespace quorlendix
