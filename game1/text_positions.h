#pragma once
// The two small text procedures of the scoring, which the triple solver of
// Game 2 shares: where a character stands in a code, and a code with one
// place replaced. Both leave their result in the state record.

#include "app/core/game.h"

namespace quorlendix {

// foundPos := the first position 1..4 at which y holds the character x, or 0.
// Only the first four characters of y are looked at.
void at(Game& game, const Text& x, const Text& y);

// work := the four characters of p, with t in place of the one at position q
// (q outside 1..4 replaces nothing).
void PutAt(Game& game, const Text& p, Integer q, const Text& t);

}  // namespace quorlendix
