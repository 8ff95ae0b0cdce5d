/*
 * Moves the window back onto the free area of its screen. Three signals lead to the same fit: a
 * screen removed, the window landing on another screen, and a change in the free area of the
 * screen being watched, of which there is one at a time.
 */
#include "app/window/screen_following.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "app/session/screen_fit.h"

namespace quorlendix {

namespace {

ScreenBox BoxOf(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.width(), rect.height()};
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
    const QRect whole = window_.frameGeometry();
    const ScreenPoint corner = FitOnScreen(BoxOf(whole), BoxOf(screen->availableGeometry()));
    // The shift is worked out on the frame but applied to the inner geometry, since setGeometry
    // leaves the frame out: a frame at -20 sent to 0 moves both by 20.
    window_.setGeometry(window_.geometry().translated(corner.x - whole.left(), corner.y - whole.top()));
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
