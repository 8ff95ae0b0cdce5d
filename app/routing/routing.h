#pragma once
// The events of the window and its buttons, and where each one leads, by
// gameMode (which game the window serves) and screenCode (which Game 1
// screen is due). The window raises each of its events as an Event and the
// tests raise the same ones: RouteEvent alone says which handler takes it.

#include "app/core/buttons.h"
#include "app/core/game.h"

namespace quorlendix {

inline constexpr int kKeyEnter = 13;
inline constexpr int kKeySpace = 32;

enum class EventKind {
    Load,           // of the window, once before it is first shown
    Paint,          // of the window: the screen shown drawn over what it shows
    EraseAndPaint,  // what the window raises when shown again: erased, then Paint
    PageMouseDown,  // of the window: a press anywhere outside the buttons
    KeyDown,        // of a game button, with the key code
    MouseDown,      // of a game button
    Click,          // of a digit button or "<"
};

struct Event {
    EventKind kind = EventKind::Paint;
    Button button = Button::Command1;  // of a KeyDown, MouseDown or Click
    int key = 0;                       // of a KeyDown
};

constexpr Event KeyDownOn(Button button, int keyCode)
{
    return {EventKind::KeyDown, button, keyCode};
}

constexpr Event MouseDownOn(Button button)
{
    return {EventKind::MouseDown, button};
}

constexpr Event ClickOn(Button button)
{
    return {EventKind::Click, button};
}

inline constexpr Event kLoad{EventKind::Load};
inline constexpr Event kPaint{EventKind::Paint};
inline constexpr Event kEraseAndPaint{EventKind::EraseAndPaint};
inline constexpr Event kPageMouseDown{EventKind::PageMouseDown};

// "Игра 1" and "Игра 2" answer their KeyDown and MouseDown; the other
// buttons answer their Click.
[[nodiscard]] bool IsGameButton(Button button);

// Runs the handler of e. An event its button does not answer (a Click of a
// game button, a key on a digit) does nothing.
void RouteEvent(Game& game, const Event& e);

// The handlers, by the events they take.
void OnLoad(Game& game);
// Draws the screen shown again from the state record.
void RedrawScreen(Game& game);
// What covering and uncovering the window does: the drawing is erased and
// the screen shown drawn again.
void EraseAndRedrawScreen(Game& game);

void OnCommand1KeyDown(Game& game, int keyCode);
void OnCommand1MouseDown(Game& game);
void OnCommand9KeyDown(Game& game, int keyCode);
void OnCommand9MouseDown(Game& game);
// A mouse press on the page, anywhere outside the buttons.
void OnWindowMouseDown(Game& game);
// The Click of a digit button or "<" (Command2 to Command8, Command10).
void OnClick(Game& game, Button button);

}  // namespace quorlendix
