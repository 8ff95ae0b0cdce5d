/*
 * Turns a press of Enter on the watched button into a click and keeps both the press and the
 * release from the button itself.
 */
#include "app/window/enter_click_filter.h"

#include <QKeyEvent>
#include <QPushButton>

#include "app/window/input_events.h"

namespace quorlendix {

EnterClickFilter::EnterClickFilter(QPushButton& button) : QObject(&button), button_(button)
{
    button_.installEventFilter(this);
}

// The release is taken too, so that nothing else reads the key.
bool EnterClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // The type is tested first, so the cast is reached by key events alone.
    if (watched != &button_ || !key || !ClicksLikeSpace(*static_cast<QKeyEvent*>(event))) {
        return false;
    }
    const auto& press = *static_cast<QKeyEvent*>(event);
    if (press.type() == QEvent::KeyPress && !press.isAutoRepeat()) {
        button_.click();
    }
    return true;
}

}  // namespace quorlendix
