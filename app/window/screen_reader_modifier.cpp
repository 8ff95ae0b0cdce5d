/*
 * Stops a key event at the filter when takeKey claims it, so that the watched widget never sees
 * it; other events pass on, and a loss of the window's focus clears the held modifiers.
 */
#include "app/window/screen_reader_modifier.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace quorlendix {

void ScreenReaderModifierFilter::watch(QWidget& widget)
{
    widget.installEventFilter(this);
}

bool ScreenReaderModifierFilter::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return takeKey(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) {
            held_.forget();
        }
        return false;
    default: return false;
    }
}

bool ScreenReaderModifierFilter::takeKey(const QKeyEvent& key)
{
    // note stands first so that it sees each key, releases too, even while another modifier is
    // held.
    return held_.note(key) || held_.any() || MarkedAsTheScreenReaders(key);
}

}  // namespace quorlendix
