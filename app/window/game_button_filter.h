#pragma once
// "Игра 1" and "Игра 2" answer their key and mouse presses, never their own
// Click: every key pressed on them is a KeyDown and every mouse press a
// MouseDown, and the push button underneath never sees them, so it neither
// clicks on Space nor passes Enter on to the window.

#include <functional>

#include <QObject>

#include "app/core/buttons.h"
#include "app/routing/routing.h"

class QPushButton;

namespace quorlendix {

class GameButtonFilter final : public QObject {
    Q_OBJECT

public:
    using Raise = std::function<void(const Event&)>;

    // Watches the button, the game's button named, for as long as both live,
    // and raises its KeyDown and MouseDown.
    GameButtonFilter(QPushButton& button, Button name, Raise raise);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeKey(QEvent* event);
    bool takeMousePress(QEvent* event);
    bool takeMouseRelease();

    QPushButton& button_;
    Button name_;
    Raise raise_;
};

}  // namespace quorlendix
