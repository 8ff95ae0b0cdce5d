#pragma once
// The page below the buttons as accessible text: what shows on it now, read
// from the window model line after line, for screen readers and every other
// client of the platform's accessibility bus to read at will.

#include "app/accessibility/accessible_part.h"
#include "app/core/game.h"
#include "app/painting/window_fonts.h"
#include "app/shell/screen_reading.h"

namespace quorlendix {

class AccessiblePage final : public AccessiblePart, public QAccessibleTextInterface {
public:
    // fonts are those the page is painted in.
    AccessiblePage(QWidget& window, const Game& game, const WindowFonts& fonts);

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
    // The text of the page at offset: its line, the text within the line, and
    // where that text begins in the page's text.
    struct Place {
        const VisibleText* text = nullptr;
        int start = 0;
    };
    [[nodiscard]] Place placeOf(const PageReading& reading, int offset) const;
    [[nodiscard]] QRect rectOf(const PageReading& reading, int offset) const;

    const Game& game_;
    const WindowFonts& fonts_;  // for where each character stands
    int caret_ = 0;
};

}  // namespace quorlendix
