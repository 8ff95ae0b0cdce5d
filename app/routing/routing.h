#pragma once
// The events of the window and its buttons, and where each one leads, by
// gameMode (which game the window serves) and screenCode (which Game 1
// screen is due).

#include "app/core/buttons.h"
#include "app/core/game.h"

namespace quorlendix {

inline constexpr int kKeyEnter = 13;
inline constexpr int kKeySpace = 32;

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
