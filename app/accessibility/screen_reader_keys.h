#pragma once
// The screen reader's modifiers as the keys tell them. Orca's commands are
// keys pressed while its modifier is held: Insert in its desktop layout,
// Caps Lock in its laptop one. A held key repeats as a release and a press,
// both marked as repeats: only a release of its own lets the modifier go.

#include <QtGlobal>

class QKeyEvent;

namespace quorlendix {

class HeldScreenReaderModifiers {
public:
    // Notes a press or release of a modifier; false for any other key.
    bool note(const QKeyEvent& key);
    // The keyboard has gone to another window, where the releases go.
    void forget();

    [[nodiscard]] bool insert() const { return insert_; }
    [[nodiscard]] bool capsLock() const { return capsLock_; }
    [[nodiscard]] bool any() const { return insert_ || capsLock_; }

private:
    bool insert_ = false;
    bool capsLock_ = false;
};

// A key pressed while a modifier of the screen reader is held, marked as
// the platform delivers it to the window, before the toolkit asks the
// screen reader about it. The toolkit hands each key on to the focused
// widget as a copy of its own once the screen reader has answered, and
// hands on every key it still holds when an answer comes late (after
// 100 ms), as it does under a heavy load. The screen reader takes its
// modifier's press for itself, so the widget may never see it held; the
// mark, a bit of the native modifiers that the platform never sets, stays
// on the copy, and the widget knows the key was the screen reader's.
void MarkAsTheScreenReaders(QKeyEvent& key);
[[nodiscard]] bool MarkedAsTheScreenReaders(const QKeyEvent& key);

}  // namespace quorlendix
