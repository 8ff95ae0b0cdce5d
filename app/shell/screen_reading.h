#pragma once
// Which screen the window shows, and how a screen reader reads its page.

#include "app/core/game.h"
#include "app/core/page_text.h"

namespace quorlendix {

enum class Screen {
    Game1Board,  // the start screen (an empty board) or a Game 1, in play or ended
    Rules1,
    Rules2,
    Game2Board,  // a Game 2, in play or ended
};

// The screen that the Paint event would draw now.
[[nodiscard]] Screen ScreenShown(const StateRecord& state);

// The page of the screen shown, in reading order: Game 1's board column by
// column, as a player reads it, and its end message after the columns.
[[nodiscard]] PageReading ReadScreen(const Game& game);

}  // namespace quorlendix
