#pragma once
// The keys of the screen reader stay its own. Orca's commands are keys
// pressed while its modifier is held: Insert, and Caps Lock in its laptop
// layout. The toolkit asks the screen reader about every key first and
// hands the key on to the focused button when the answer comes late, as it
// does under a heavy load: Insert+N would then abandon a game on "Игра 1".
// So the modifier itself, and every key pressed while it is held, never
// reach the buttons, nor a key the application marked as pressed while it
// was held, where the screen reader took the modifier's press for itself
// and the key still came late (MarkAsTheScreenReaders). What is held is
// forgotten when the window loses the keyboard, since the release then
// goes elsewhere.

#include <QObject>

#include "app/accessibility/screen_reader_keys.h"

class QKeyEvent;
class QWidget;

namespace quorlendix {

class ScreenReaderModifierFilter final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Watches the widget's keys; install it after every other filter of the
    // widget, so that it comes first.
    void watch(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeKey(const QKeyEvent& key);

    HeldScreenReaderModifiers held_;
};

}  // namespace quorlendix
