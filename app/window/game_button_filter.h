#pragma once
// "Игра 1" and "Игра 2" answer their key and mouse presses, never their own
// Click: every key pressed on them is a KeyDown and every mouse press a
// MouseDown, and the push button underneath never sees them, so it neither
// clicks on Space nor passes Enter on to the window.

#include <functional>

#include <QObject>

class QPushButton;

namespace quorlendix {

class GameButtonFilter final : public QObject {
    Q_OBJECT

public:
    using KeyDown = std::function<void(int keyCode)>;
    using MouseDown = std::function<void()>;

    // Watches the button for as long as both live.
    GameButtonFilter(QPushButton& button, KeyDown keyDown, MouseDown mouseDown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeKey(QEvent* event);
    bool takeMousePress(QEvent* event);
    bool takeMouseRelease();

    QPushButton& button_;
    KeyDown keyDown_;
    MouseDown mouseDown_;
};

}  // namespace quorlendix
