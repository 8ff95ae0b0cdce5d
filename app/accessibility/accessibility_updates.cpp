#include "app/accessibility/accessibility_updates.h"

#include <algorithm>

#include <QAccessible>
#include <QPushButton>

#include "app/accessibility/accessible_window.h"
#include "app/speech/button_descriptions.h"

namespace quorlendix {

namespace {

// The window as the accessibility bus sees it; none where the toolkit made
// no accessible side for it.
AccessibleWindow* AccessibleOf(QWidget& window)
{
    return dynamic_cast<AccessibleWindow*>(QAccessible::queryAccessibleInterface(&window));
}

}  // namespace

AccessibilityUpdates::AccessibilityUpdates(const Game& game) : game_(game)
{
    InstallAccessibleWindows();
    echo_.setSingleShot(true);
    echo_.setInterval(kEchoDelay);
}

void AccessibilityUpdates::afterEvent(QWidget& window, const std::array<QPushButton*, kButtonCount>& buttons,
                                      Raised raised)
{
    // The echo that waits, if any, is told with this event's news; the
    // screen as last told still stands before both.
    echo_.stop();
    QObject::disconnect(&echo_, &QTimer::timeout, nullptr, nullptr);
    if (EchoesTyping(told_, SpeakScreen(game_), raised)) {
        QObject::connect(&echo_, &QTimer::timeout, &window, [this, &window, raised] { tellChanges(window, raised); });
        echo_.start();
    } else {
        tellChanges(window, raised);
    }
    describe(buttons);
}

// Read on every event, listened to or not: the last announcement stays for
// a client that comes later, and the toolkit sends no event while nobody
// listens.
void AccessibilityUpdates::tellChanges(QWidget& window, Raised raised)
{
    if (AccessibleWindow* accessible = AccessibleOf(window); accessible != nullptr) {
        tellChanges(*accessible, raised);
    }
}

void AccessibilityUpdates::afterFocusMoved(QWidget& window)
{
    if (AccessibleWindow* accessible = AccessibleOf(window); accessible != nullptr) {
        accessible->statusLine().showAgain();
    }
}

void AccessibilityUpdates::tellChanges(AccessibleWindow& accessible, Raised raised)
{
    SpokenScreen now = SpeakScreen(game_);
    const Text announcement = Announcement(told_, now, raised);
    if (!announcement.empty()) {
        accessible.statusLine().announce(QString::fromStdU16String(announcement));
    }
    const QString page = accessible.page().pageText();
    tellPageChange(accessible.page(), toldPage_, page);
    tellBoardChange(accessible.board(), told_, now);
    told_ = std::move(now);
    toldPage_ = page;
}

// The part between what both texts begin and end with, removed and
// inserted: one event for a row typed on or taken back, two where a text
// gave way to another.
void AccessibilityUpdates::tellPageChange(AccessiblePage& page, const QString& before, const QString& after)
{
    const auto shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head]) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    const QString removed = before.mid(head, before.size() - head - tail);
    const QString inserted = after.mid(head, after.size() - head - tail);
    const auto at = static_cast<int>(head);
    if (removed.isEmpty() && inserted.isEmpty()) {
        return;
    }
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(&page, at, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(&page, at, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(&page, at, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

// A row added, taken away or changed is told by itself. A new screen's rows
// are not: its announcement tells them, the toolkit's bridge has no event
// that tells all the children of an object changed, and one event a row
// after a long game would flood a screen reader; a client reads them anew.
void AccessibilityUpdates::tellBoardChange(AccessibleBoard& board, const SpokenScreen& before,
                                           const SpokenScreen& after)
{
    if (before.screen != after.screen) {
        return;
    }
    const std::size_t kept = std::min(before.rows.size(), after.rows.size());
    for (std::size_t i = 0; i < kept; ++i) {
        if (before.rows[i].whole != after.rows[i].whole) {
            QAccessibleEvent renamed(&board.row(i), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }
    for (std::size_t i = kept; i < after.rows.size(); ++i) {
        QAccessibleEvent added(&board.row(i), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&added);
    }
    for (std::size_t i = kept; i < before.rows.size(); ++i) {
        QAccessibleEvent removed(&board.row(i), QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&removed);
    }
}

void AccessibilityUpdates::describe(const std::array<QPushButton*, kButtonCount>& buttons) const
{
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        const TextView description = ButtonDescription(game_, static_cast<Button>(i));
        const QString text = QString::fromUtf16(description.data(), static_cast<qsizetype>(description.size()));
        // Setting it tells the bus even when nothing changed.
        if (buttons[i]->accessibleDescription() != text) {
            buttons[i]->setAccessibleDescription(text);
        }
    }
}

}  // namespace quorlendix
