#include "app/accessibility/screen_reader_keys.h"

#include <QKeyEvent>

namespace quorlendix {

namespace {

// X's key state takes bits 0 to 14; no platform sets the top one.
constexpr quint32 kScreenReadersKey = 1U << 31U;

// The toolkit keeps a key's native modifiers in a member of its own with
// no setter: a class of the family may name it.
struct NativeModifiers : QKeyEvent {
    static quint32& of(QKeyEvent& key) { return key.*(&NativeModifiers::m_nativeModifiers); }
};

}  // namespace

bool HeldScreenReaderModifiers::note(const QKeyEvent& key)
{
    bool* held = key.key() == Qt::Key_Insert ? &insert_ : key.key() == Qt::Key_CapsLock ? &capsLock_ : nullptr;
    if (held == nullptr) {
        return false;
    }
    *held = key.type() == QEvent::KeyPress || key.isAutoRepeat();
    return true;
}

void HeldScreenReaderModifiers::forget()
{
    insert_ = false;
    capsLock_ = false;
}

void MarkAsTheScreenReaders(QKeyEvent& key)
{
    NativeModifiers::of(key) |= kScreenReadersKey;
}

bool MarkedAsTheScreenReaders(const QKeyEvent& key)
{
    return (key.nativeModifiers() & kScreenReadersKey) != 0;
}

}  // namespace quorlendix
