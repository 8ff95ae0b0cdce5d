#include "app/window/game_window.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "app/core/twips.h"
#include "app/routing/routing.h"
#include "app/speech/button_descriptions.h"
#include "app/speech/focus_handover.h"
#include "app/window/enter_click_filter.h"
#include "app/window/game_button_filter.h"
#include "app/window/input_events.h"
#include "app/window/object_names.h"
#include "app/window/screen_reader_modifier.h"
#include "app/window/window_icon.h"

namespace quorlendix {

namespace {

constexpr Qt::WindowFlags kWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Where the client area's top-left corner stands on the screen.
constexpr int kLeft = 2055;
constexpr int kTop = 2445;

struct ButtonDesign {
    Button button;
    const char16_t* caption;
    int left;  // twips
    int width;
    bool bold;
};

// In tab order: "<" stands before "Игра 2".
constexpr std::array kButtonRow{
    ButtonDesign{Button::Command1, u"Игра 1", 120, 1335, false},
    ButtonDesign{Button::Command2, u"0", 1560, 375, false},
    ButtonDesign{Button::Command3, u"1", 2040, 375, false},
    ButtonDesign{Button::Command4, u"2", 2520, 375, false},
    ButtonDesign{Button::Command5, u"3", 3000, 375, false},
    ButtonDesign{Button::Command6, u"4", 3480, 375, false},
    ButtonDesign{Button::Command7, u"5", 3960, 375, false},
    ButtonDesign{Button::Command8, u"6", 4440, 375, false},
    ButtonDesign{Button::Command10, u"<", 4920, 375, true},
    ButtonDesign{Button::Command9, u"Игра 2", 5400, 1335, false},
};
constexpr int kButtonTop = 240;
constexpr int kButtonHeight = 375;

QRect PixelRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace

// Every event ends the same way: a screen reader hears what changed (what
// was typed, after a digit or "<"), before any move of the focus that the
// new button states bring, the buttons show the states the game set, a
// braille display shows what changed again over a focus moved, and the page
// is painted again.
void GameWindow::raise(const Event& e)
{
    RouteEvent(game_, e);
    accessibility_.afterEvent(*this, buttons_, e.kind == EventKind::Click ? Raised::ByDigitOrBack : Raised::ByOther);
    const QWidget* focused = focusWidget();
    showButtonStates();
    if (focusWidget() != focused) {
        AccessibilityUpdates::afterFocusMoved(*this);
    }
    update();
}

GameWindow::GameWindow(RandomSource& random, Clock& clock)
    : QWidget(nullptr, kWindowFlags), game_(random, clock, metrics_)
{
    setObjectName(QStringLiteral("Quorlendix_"));
    setWindowTitle(QStringLiteral("Quorlendix"));
    setWindowIcon(WindowIcon());
    setBackgroundRole(QPalette::Button);
    // The paint of the model fills the whole page first: the toolkit's own
    // fill of the background before it would only be painted over.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(PixelRect(kLeft, kTop, WindowModel::kClientWidth, WindowModel::kClientHeight));
    setFixedSize(size());
    screenFollowing_.fit();

    createButtons();
    watchScreenReaderModifier();
    raise(kLoad);
    buttons_[IndexOf(Button::Command1)]->setFocus();
}

void GameWindow::redrawScreen()
{
    pictureRatio_ = devicePixelRatioF();
    raise(kEraseAndPaint);
}

void GameWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintModel(painter, rect(), game_.window, palette(), texts_);
}

// Presses on the buttons never get here: a disabled button swallows them and
// the others keep them to themselves.
void GameWindow::mousePressEvent(QMouseEvent* event)
{
    pressOnPage(*event);
}

void GameWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressOnPage(*event);
}

void GameWindow::pressOnPage(const QMouseEvent& event)
{
    if (IsOwnPress(event)) {
        raise(kPageMouseDown);
    }
}

void GameWindow::showEvent(QShowEvent* event)
{
    watchPlatformWindow();
    QWidget::showEvent(event);
}

// Hidden, or minimised (a spontaneous hide): what the window showed is gone.
void GameWindow::hideEvent(QHideEvent* event)
{
    pictureOnScreen_ = false;
    QWidget::hideEvent(event);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedWindow_ && event->type() == QEvent::Expose) {
        exposureChanged(watchedWindow_->isExposed());
    }
    return QWidget::eventFilter(watched, event);
}

void GameWindow::createButtons()
{
    for (const ButtonDesign& design : kButtonRow) {
        auto* button = new QPushButton(QString::fromUtf16(design.caption), this);
        button->setObjectName(ObjectNameOf(design.button));
        button->setGeometry(PixelRect(design.left, kButtonTop, design.width, kButtonHeight));
        // A push button ignores all but the left mouse button; a right click
        // on it must still not count as a click on the page.
        button->setAttribute(Qt::WA_NoMousePropagation);
        // The filters are owned by their button.
        if (IsGameButton(design.button)) {
            new GameButtonFilter(*button, design.button, [this](const Event& e) { raise(e); });
        } else {
            connect(button, &QPushButton::clicked, this, [this, b = design.button] { raise(ClickOn(b)); });
            new EnterClickFilter(*button);
        }
        if (design.button == Button::Command10) {
            button->setAccessibleName(QString::fromUtf16(kEraseButtonName.data(), kEraseButtonName.size()));
        }
        buttons_[IndexOf(design.button)] = button;
    }
}

// The screen reader's modifier is watched last, so that its filter comes
// before the others of each button.
void GameWindow::watchScreenReaderModifier()
{
    auto* modifier = new ScreenReaderModifierFilter(this);
    for (QPushButton* button : buttons_) {
        modifier->watch(*button);
    }
}

// The game draws its screen again, from the state record, whenever the
// platform reports that what the window showed is to be shown again: when
// the window is first shown, uncovered, back after being unmapped or
// minimised, or on a screen with another pixel ratio. The toolkit's copy of
// the picture would show the screen as it was drawn, not as a repaint draws
// it (a lost Game 1's message differs). Plain repaints only paint the model.
void GameWindow::watchPlatformWindow()
{
    QWindow* window = windowHandle();
    if (window == watchedWindow_) {
        return;
    }
    watchedWindow_ = window;
    window->installEventFilter(this);
    connect(window, &QWindow::screenChanged, this, &GameWindow::screenChanged);
    screenFollowing_.follow(*window);
}

void GameWindow::exposureChanged(bool exposed)
{
    if (!exposed) {
        pictureOnScreen_ = false;
        return;
    }
    setButtonFonts();
    if (!framedOnScreen_) {
        framedOnScreen_ = true;
        screenFollowing_.fit();
    }
    redrawScreen();
    pictureOnScreen_ = true;
}

// When the window is first exposed, just before its first paint: finding the
// faces reads the whole font configuration, the longest step of start-up,
// and the window is mapped first.
void GameWindow::setButtonFonts()
{
    if (buttonFontsSet_) {
        return;
    }
    buttonFontsSet_ = true;
    for (const ButtonDesign& design : kButtonRow) {
        buttons_[IndexOf(design.button)]->setFont(fonts_.buttonFont(design.bold));
    }
}

void GameWindow::screenChanged()
{
    if (pictureOnScreen_ && pictureRatio_ != devicePixelRatioF()) {
        redrawScreen();
    }
}

// The buttons that come on first, then the focus handed on from a button
// about to go off, then the buttons that go off: the toolkit would move the
// focus itself, to the next button in the row, when the one that has it
// goes off. The focus moves as the toolkit would move it, as from the
// keyboard, so that its frame shows.
void GameWindow::showButtonStates()
{
    switchButtons(true);
    handOverFocus();
    switchButtons(false);
}

void GameWindow::switchButtons(bool on)
{
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        if (game_.window.isEnabled(static_cast<Button>(i)) == on) {
            buttons_[i]->setEnabled(on);
        }
    }
}

void GameWindow::handOverFocus()
{
    const auto focused = std::find(buttons_.begin(), buttons_.end(), focusWidget());
    if (focused == buttons_.end()) {
        return;
    }
    const auto button = static_cast<Button>(focused - buttons_.begin());
    if (const auto target = FocusHandedTo(game_, button)) {
        buttons_[IndexOf(*target)]->setFocus(Qt::TabFocusReason);
    }
}

}  // namespace quorlendix
