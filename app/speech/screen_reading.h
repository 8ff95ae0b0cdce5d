#pragma once
// How a screen reader reads the page of the screen shown.

#include "app/core/game.h"
#include "app/speech/page_text.h"

namespace quorlendix {

// The page of the screen shown, in reading order: Game 1's board column by
// column, as a player reads it, and its end message after the columns.
[[nodiscard]] PageReading ReadScreen(const Game& game);

}  // namespace quorlendix
