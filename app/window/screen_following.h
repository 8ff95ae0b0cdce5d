#pragma once
// The window kept on its screen. It starts where the start rule puts it (see
// app/startup/session/screen_fit.h) and is fitted by the same rule once more when a
// window manager has framed it. Later the player may move it anywhere the
// whole window fits; but when the screen it stands on shrinks, moves or
// goes away (a resolution lowered, a monitor unplugged, a panel added), or
// the player drops it onto another monitor, the whole window is fitted
// again, as the toolkit and many window managers leave it where it was, off
// the screen in part or in whole. On a monitor of another scale it is given
// its size at that scale: the toolkit keeps a window's device pixels.

#include <QMetaObject>
#include <QObject>

class QScreen;
class QWidget;
class QWindow;

namespace quorlendix {

class ScreenFollowing final : public QObject {
    Q_OBJECT

public:
    explicit ScreenFollowing(QWidget& window);

    // Fits the whole window, its frame included once it has one, to the free
    // area of its screen by the least move, at its size at the screen's
    // scale; where it fits and has that size, it stays as it is.
    void fit();

    // Fits the window again whenever the free area of its screen changes or
    // it lands on another screen; from the window's first show, when the
    // toolkit has made the platform window; once for each platform window.
    void follow(QWindow& platformWindow);

private:
    void watchScreen(QScreen* screen);

    QWidget& window_;
    QMetaObject::Connection screenWatch_;
};

}  // namespace quorlendix
