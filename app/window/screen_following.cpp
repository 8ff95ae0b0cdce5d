#include "app/window/screen_following.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>

#include "app/startup/session/screen_fit.h"

namespace quorlendix {

namespace {

ScreenBox BoxOf(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

// The window's one size: its least and largest are the same.
QSize FixedSize(const QWidget& window)
{
    return window.minimumSize();
}

// Where the client area stands, and the frame around it once a window
// manager has framed it. Once the platform window exists, both are read from
// it: when the window crosses onto a screen of another scale, the widget's
// own geometry still counts in the old screen's pixels as the toolkit reports
// the change, a screen's width or more away from where the window stands.
QPoint ClientCorner(const QWidget& window)
{
    const QWindow* platformWindow = window.windowHandle();
    return platformWindow != nullptr ? platformWindow->position() : window.geometry().topLeft();
}

QMargins FrameOf(const QWidget& window)
{
    const QWindow* platformWindow = window.windowHandle();
    return platformWindow != nullptr ? platformWindow->frameMargins() : QMargins();
}

// The client area to the corner given, at its fixed size. The platform
// window is given both: the toolkit keeps a window's device pixels on a
// screen of another scale, so that the window would come out too small or
// too large there, and its size hints, which a window manager holds it to,
// follow only a geometry set anew.
void Place(QWidget& window, QPoint clientCorner)
{
    const QRect client(clientCorner, FixedSize(window));
    if (QWindow* platformWindow = window.windowHandle(); platformWindow != nullptr) {
        if (platformWindow->geometry() != client) {
            platformWindow->setGeometry(client);
        }
        return;
    }
    window.setGeometry(client);
}

}  // namespace

ScreenFollowing::ScreenFollowing(QWidget& window) : window_(window)
{
    // A window that the player moved onto a screen just before that screen
    // went away may still count as on its old one.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenFollowing::fit);
}

void ScreenFollowing::fit()
{
    const QScreen* screen = window_.screen();
    if (screen == nullptr) {
        return;
    }
    // The window counted at its fixed size: on a screen of another scale it
    // may stand at another size until it is placed.
    const QMargins frame = FrameOf(window_);
    const QPoint frameOffset(frame.left(), frame.top());
    const QRect whole(ClientCorner(window_) - frameOffset, FixedSize(window_).grownBy(frame));
    const ScreenPoint corner = FitOnScreen(BoxOf(whole), BoxOf(screen->availableGeometry()));
    Place(window_, QPoint(corner.x, corner.y) + frameOffset);
}

void ScreenFollowing::follow(QWindow& platformWindow)
{
    connect(&platformWindow, &QWindow::screenChanged, this, [this](QScreen* screen) {
        watchScreen(screen);
        fit();
    });
    // screenChanged tells only of later changes, so the present screen is watched from here.
    watchScreen(platformWindow.screen());
}

void ScreenFollowing::watchScreen(QScreen* screen)
{
    // Without this the screen left behind would go on triggering fits; on the first call the
    // connection is still empty and nothing happens.
    disconnect(screenWatch_);
    if (screen != nullptr) {
        screenWatch_ = connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFollowing::fit);
    }
}

}  // namespace quorlendix
