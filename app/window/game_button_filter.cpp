#include "app/window/game_button_filter.h"

#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "app/window/input_events.h"

namespace quorlendix {

GameButtonFilter::GameButtonFilter(QPushButton& button, Button name, Raise raise)
    : QObject(&button), button_(button), name_(name), raise_(std::move(raise))
{
    button_.installEventFilter(this);
}

bool GameButtonFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &button_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return takeKey(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return takeMousePress(event);
    case QEvent::MouseButtonRelease: return takeMouseRelease();
    default: return false;
    }
}

// Tells whether the key is the game's: Tab and Shift+Tab go on to the
// toolkit so that the focus moves as usual, and so do Shift and the other
// modifiers pressed before a key, or Shift+Tab would first bring up the
// rules; a release is swallowed so that Space cannot click the button.
bool GameButtonFilter::takeKey(QEvent* event)
{
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (MovesFocus(key) || OnlyModifies(key)) {
        return false;
    }
    if (key.type() == QEvent::KeyPress) {
        raise_(KeyDownOn(name_, VirtualKeyCode(key)));
    }
    return true;
}

// The toolkit has given the button the focus before the press gets here.
// The button is shown pressed while the mouse holds it, though it never
// clicks.
bool GameButtonFilter::takeMousePress(QEvent* event)
{
    button_.setDown(true);
    if (IsOwnPress(*static_cast<QMouseEvent*>(event))) {
        raise_(MouseDownOn(name_));
    }
    return true;
}

bool GameButtonFilter::takeMouseRelease()
{
    button_.setDown(false);
    return true;
}

}  // namespace quorlendix
