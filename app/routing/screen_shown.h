#pragma once
// Which screen the window shows: the one decision that the redraw, the
// screen reader's side and the tests all read.

#include "app/core/game.h"
#include "app/core/state_record.h"

namespace quorlendix {

enum class Screen {
    Start,  // the empty board before the first Game 1
    Rules1,
    Board1,  // a Game 1, in play or ended
    Rules2,
    Board2,  // a Game 2, in play or ended
};

// The screen that a redraw draws now.
[[nodiscard]] Screen ScreenShown(const StateRecord& state);

// Whether a game is in play: a board whose digit or answer buttons are on.
// The end of a game switches them all off, and the rules never show them.
[[nodiscard]] bool GameInPlay(const Game& game);

// "Start", "Rules1", "Board1", "Rules2" or "Board2".
[[nodiscard]] const char* NameOf(Screen screen);

}  // namespace quorlendix
