#pragma once
// Orca's "where am I" on a button says the name of the toolbar that holds
// it first, and the game's row of buttons takes where things stand for its
// name just then: when the player presses one of Orca's keys for it, keypad
// Enter (its desktop layout) or Return with Caps Lock held (its laptop
// layout), and for a second after, long enough for Orca to read it. The
// key goes on to Orca as before. The application sees the key before
// anything else does: the toolkit hands every key to the screen reader
// first and keeps those that Orca takes for its own, as it takes these.

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "app/accessibility/screen_reader_keys.h"

class QKeyEvent;

namespace quorlendix {

class WhereAmIKeys final {
public:
    WhereAmIKeys();

    // Every key the application gets but the screen reader's modifiers,
    // before it goes anywhere, with the modifiers held as it came; the
    // window asked about is the one that has the keyboard focus.
    void see(const QKeyEvent& key, const HeldScreenReaderModifiers& held);

private:
    void tellState();
    void forgetState();

    QPointer<QWidget> asked_;  // the window whose row is named
    QTimer forget_;
};

// The game's application: the toolkit's, with Orca's "where am I" keys
// seen first, and the keys pressed while the screen reader's modifier is
// held marked before the toolkit asks the screen reader about them.
class GameApplication final : public QApplication {
public:
    GameApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    HeldScreenReaderModifiers held_;
    WhereAmIKeys whereAmI_;
};

}  // namespace quorlendix
