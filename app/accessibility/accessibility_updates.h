#pragma once
// What a screen reader gets after every event of the window: each button's
// description of what it does on the screen now, the page's new text, and
// the announcement of what changed on it.

#include <array>

#include "app/core/buttons.h"
#include "app/core/game.h"
#include "app/core/page_text.h"

class QPushButton;
class QWidget;

namespace quorlendix {

class AccessibilityUpdates {
public:
    explicit AccessibilityUpdates(const Game& game);

    void afterEvent(QWidget& window, const std::array<QPushButton*, kButtonCount>& buttons);

private:
    void describe(const std::array<QPushButton*, kButtonCount>& buttons) const;

    const Game& game_;
    PageReading told_;  // the page as last told to the accessibility bus
};

}  // namespace quorlendix
