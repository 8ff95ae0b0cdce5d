#pragma once
// The screen reader's modifiers as the keys tell them. Orca's commands are
// keys pressed while its modifier is held: Insert in its desktop layout,
// Caps Lock in its laptop one. A held key repeats as a release and a press,
// both marked as repeats: only a release of its own lets the modifier go.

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

}  // namespace quorlendix
