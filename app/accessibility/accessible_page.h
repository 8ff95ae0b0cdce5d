#pragma once
// The page below the buttons as accessible text: what shows on it now, read
// from the window model line after line, for screen readers and every other
// client of the platform's accessibility bus to read at will. Its texts are
// in Russian whatever the player's language, and say so. Each character
// stands where it is painted, but those of a board's rows have no place
// here: the board's list places each row, in words, so that a reviewer
// going by places on the screen meets each row once.

#include "app/accessibility/accessible_part.h"
#include "app/accessibility/page_geometry.h"
#include "app/core/game.h"
#include "app/speech/screen_reading.h"

namespace quorlendix {

class AccessiblePage final : public AccessiblePart, public QAccessibleTextInterface {
public:
    AccessiblePage(QWidget& window, const Game& game, const PageGeometry& geometry);

    // The page's text as ReadScreen gives it, lines ended by line breaks.
    [[nodiscard]] QString pageText() const;

    // QAccessibleInterface. No name: a screen reader speaks the name of a
    // text in place of its text.
    using AccessiblePart::text;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::StaticText; }
    [[nodiscard]] QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface: the page is read-only and has no selection;
    // the caret only keeps where a reader put it.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override { return caret_; }
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                           int* endOffset) const override;
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const override;
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                       int* endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    [[nodiscard]] QRect rectOf(const PageReading& reading, int offset) const;

    const Game& game_;
    const PageGeometry& geometry_;
    int caret_ = 0;
};

}  // namespace quorlendix
