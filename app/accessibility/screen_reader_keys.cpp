#include "app/accessibility/screen_reader_keys.h"

#include <QKeyEvent>

namespace quorlendix {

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

}  // namespace quorlendix
