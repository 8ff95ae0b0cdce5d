#pragma once
// What a screen reader gets after every event of the window, in the order
// it is to come: the announcement of what changed, in words, first, then
// the page's new text and the board's changed rows, each told in as few
// events of the bus as the toolkit allows, then each button's description
// of what it does on the screen now. The echo of a guess being typed waits
// a moment first: a key that follows within it tells its own news in place
// of the echo, which a screen reader would otherwise speak after that key.

#include <array>
#include <chrono>

#include <QString>
#include <QTimer>

#include "app/core/buttons.h"
#include "app/core/game.h"
#include "app/speech/announcements.h"
#include "app/speech/spoken_screen.h"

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
    void tellChanges(QWidget& window, Raised raised);
    void tellChanges(AccessibleWindow& accessible, Raised raised);
    void describe(const std::array<QPushButton*, kButtonCount>& buttons) const;
    static void tellPageChange(AccessiblePage& page, const QString& before, const QString& after);
    static void tellBoardChange(AccessibleBoard& board, const SpokenScreen& before, const SpokenScreen& after);

    // Longer than the gap between repeated keys; shorter than a screen
    // reader's echo of the key, spoken first, so that a player typing
    // hears the row no later than without the wait.
    static constexpr std::chrono::milliseconds kEchoDelay{100};

    const Game& game_;
    QTimer echo_;        // the typing echo that waits
    SpokenScreen told_;  // the screen as last told to the accessibility bus
    QString toldPage_;
};

}  // namespace quorlendix
