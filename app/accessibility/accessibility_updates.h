#pragma once
// What a screen reader gets after every event of the window, in the order
// it is to come: the announcement of what changed, in words, first, then
// the page's new text and the board's changed rows, each told in as few
// events of the bus as the toolkit allows, then each button's description
// of what it does on the screen now.

#include <array>

#include <QString>

#include "app/core/buttons.h"
#include "app/core/game.h"
#include "app/shell/announcements.h"
#include "app/shell/spoken_screen.h"

class QPushButton;
class QWidget;

namespace quorlendix {

class AccessibleBoard;
class AccessiblePage;
class AccessibleWindow;

class AccessibilityUpdates {
public:
    explicit AccessibilityUpdates(const Game& game);

    void afterEvent(QWidget& window, const std::array<QPushButton*, kButtonCount>& buttons, Raised raised);
    // After the window moved the focus from a button the event switched off:
    // the announcement shown again on a braille display, over the new focus.
    static void afterFocusMoved(QWidget& window);

private:
    void tellChanges(AccessibleWindow& accessible, Raised raised);
    void describe(const std::array<QPushButton*, kButtonCount>& buttons) const;
    static void tellPageChange(AccessiblePage& page, const QString& before, const QString& after);
    static void tellBoardChange(AccessibleBoard& board, const SpokenScreen& before, const SpokenScreen& after);

    const Game& game_;
    SpokenScreen told_;  // the screen as last told to the accessibility bus
    QString toldPage_;
};

}  // namespace quorlendix
