#include "app/window/screen_reader_modifier.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include "app/window/input_events.h"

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
            held_ = false;
        }
        return false;
    default: return false;
    }
}

// A held key repeats as a release and a press, both marked as repeats: only
// a release of its own lets the modifier go.
bool ScreenReaderModifierFilter::takeKey(const QKeyEvent& key)
{
    if (IsScreenReaderModifier(key)) {
        held_ = key.type() == QEvent::KeyPress || key.isAutoRepeat();
        return true;
    }
    return held_;
}

}  // namespace quorlendix
