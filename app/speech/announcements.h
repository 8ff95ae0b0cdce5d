#pragma once
// What a screen reader is told after an event, in sentences: a new screen
// whole; on a board every row from the first that changed, as its news,
// the end message, and what the player may do next. A digit or "<" pressed
// on a Game 1 board always tells the guess as it stands, even when nothing
// changed; other events that change nothing tell nothing. A game in play
// that an event abandons is said to be ended before the new screen.

#include "app/speech/spoken_screen.h"

namespace quorlendix {

// What raised the event: the Click of a digit button or "<", or anything
// else (a game button, the page, a repaint).
enum class Raised { ByOther, ByDigitOrBack };

[[nodiscard]] Text Announcement(const SpokenScreen& before, const SpokenScreen& after, Raised raised);

// Whether the announcement of an event would only echo the guess being
// typed in a Game 1 in play: a digit typed or taken back, nothing scored.
// The next key of a player typing on overtakes such an echo.
[[nodiscard]] bool EchoesTyping(const SpokenScreen& before, const SpokenScreen& after, Raised raised);

// Where the player stands, for a screen reader to tell on demand: the
// screen, the game in play with its guess or move, or how a game ended.
[[nodiscard]] Text SpokenState(const Game& game);

}  // namespace quorlendix
