#pragma once
// The one window of the game: ten buttons along its top and the page below
// them. It raises the events of its buttons and its page as the routing's
// Events and paints what the games drew into the window model.

#include <array>

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "app/accessibility/accessibility_updates.h"
#include "app/accessibility/readable_window.h"
#include "app/core/buttons.h"
#include "app/core/game.h"
#include "app/painting/model_painter.h"
#include "app/routing/routing.h"
#include "app/startup/toolkit/qt_text_metrics.h"
#include "app/startup/toolkit/window_fonts.h"
#include "app/window/screen_following.h"

class QPushButton;

namespace quorlendix {

class GameWindow final : public QWidget, public ReadableWindow {
    Q_OBJECT

public:
    GameWindow(RandomSource& random, Clock& clock);

    [[nodiscard]] const Game& game() const override { return game_; }
    // The fonts the page is painted in.
    [[nodiscard]] const WindowFonts& fonts() const override { return fonts_; }

    // What covering and uncovering the window does: the picture is erased and
    // the game draws its current screen again from the state record.
    void redrawScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createButtons();
    void watchScreenReaderModifier();
    void watchPlatformWindow();
    void exposureChanged(bool exposed);
    void setButtonFonts();
    void screenChanged();
    void pressOnPage(const QMouseEvent& event);

    // Hands the event to the routing, then shows what it changed.
    void raise(const Event& e);
    void showButtonStates();
    void switchButtons(bool on);
    void handOverFocus();

    WindowFonts fonts_;
    QtTextMetrics metrics_{fonts_};  // before the game, which measures its prints with it
    TextPictures texts_{fonts_};
    Game game_;
    std::array<QPushButton*, kButtonCount> buttons_{};
    AccessibilityUpdates accessibility_{game_};
    ScreenFollowing screenFollowing_{*this};

    QPointer<QWindow> watchedWindow_;  // the platform window, made anew if the toolkit recreates it
    bool buttonFontsSet_ = false;
    bool pictureOnScreen_ = false;  // false until first shown, and while hidden or unmapped
    bool framedOnScreen_ = false;   // fitted to the screen with its frame, at its first exposure
    qreal pictureRatio_ = 0;        // the device-pixel ratio the picture was drawn for
};

}  // namespace quorlendix
