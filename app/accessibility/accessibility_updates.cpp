#include "app/accessibility/accessibility_updates.h"

#include <QAccessible>
#include <QPushButton>

#include "app/accessibility/accessible_window.h"
#include "app/shell/button_descriptions.h"
#include "app/shell/screen_reading.h"
#include "app/shell/screen_shown.h"

namespace quorlendix {

AccessibilityUpdates::AccessibilityUpdates(const Game& game) : game_(game)
{
    InstallAccessibleWindows();
}

void AccessibilityUpdates::afterEvent(QWidget& window, const std::array<QPushButton*, kButtonCount>& buttons)
{
    describe(buttons);
    // Read on every event, listened to or not: the last announcement stays
    // for a client that comes later, and the toolkit sends no event while
    // nobody listens.
    auto* accessible = dynamic_cast<AccessibleWindow*>(QAccessible::queryAccessibleInterface(&window));
    if (accessible == nullptr) {
        return;
    }
    PageReading now = ReadScreen(game_);
    const Text change = ChangeOf(told_, now);
    const QString before = QString::fromStdU16String(PageTextOf(told_));
    const QString after = QString::fromStdU16String(PageTextOf(now));
    told_ = std::move(now);
    if (before != after) {
        QAccessibleTextUpdateEvent updated(&accessible->page(), 0, before, after);
        QAccessible::updateAccessibility(&updated);
    }
    if (!change.empty()) {
        accessible->announcement().announce(QString::fromStdU16String(change));
    }
}

void AccessibilityUpdates::describe(const std::array<QPushButton*, kButtonCount>& buttons) const
{
    const Screen screen = ScreenShown(game_.state);
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        const TextView description = ButtonDescription(screen, static_cast<Button>(i));
        const QString text = QString::fromUtf16(description.data(), static_cast<qsizetype>(description.size()));
        // Setting it tells the bus even when nothing changed.
        if (buttons[i]->accessibleDescription() != text) {
            buttons[i]->setAccessibleDescription(text);
        }
    }
}

}  // namespace quorlendix
