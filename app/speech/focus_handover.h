#pragma once
// Where the keyboard focus goes when an event switches off the button that
// has it: to where the player's next press most likely is, so that a
// player by ear, who hears the focus move, keeps a button that does
// something. In a Game 2 in play, the nearest answer still possible, the
// smaller of two as near; otherwise the game button of the side the window
// is on, which after a game's end starts that game again. A button that
// stays on keeps the focus.

#include <optional>

#include "app/core/game.h"

namespace quorlendix {

// The button to move the focus to before focused is switched off, or none.
[[nodiscard]] std::optional<Button> FocusHandedTo(const Game& game, Button focused);

}  // namespace quorlendix
