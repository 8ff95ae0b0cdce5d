#pragma once
// The rows of the board shown as a list, one item a row in the board's
// order, each named in words with its number, its digits and its score or
// answer, and standing where the row is painted: a screen reader's review,
// which goes by places on the screen, gives one guess at a time with all
// it needs to be understood. No board, no rows.

#include <array>
#include <vector>

#include "app/accessibility/accessible_part.h"
#include "app/accessibility/page_geometry.h"
#include "app/core/game.h"
#include "game1/board1.h"

namespace quorlendix {

class AccessibleBoard;

class AccessibleRow final : public AccessiblePart {
public:
    AccessibleRow(QWidget& window, AccessibleBoard& board, int index);

    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }

private:
    AccessibleBoard* board_;
    int index_;  // in the board's order
};

class AccessibleBoard final : public AccessiblePart {
public:
    AccessibleBoard(QWidget& window, const Game& game, const PageGeometry& geometry);
    ~AccessibleBoard() override;
    AccessibleBoard(const AccessibleBoard&) = delete;
    AccessibleBoard& operator=(const AccessibleBoard&) = delete;

    // Row index as it is named, and where it stands.
    [[nodiscard]] QString nameOfRow(int index) const;
    [[nodiscard]] QRect rectOfRow(int index) const;
    [[nodiscard]] AccessibleRow& row(std::size_t index) const { return *rows_.at(index); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::List; }

private:
    // Where each row of the board shown stands.
    [[nodiscard]] std::vector<QRect> rowRects() const;

    const Game& game_;
    const PageGeometry& geometry_;
    // As many as a board holds, registered with the toolkit's cache of
    // interfaces, which owns them.
    std::array<AccessibleRow*, kBoardRows> rows_{};
    std::array<QAccessible::Id, kBoardRows> rowIds_{};
};

}  // namespace quorlendix
