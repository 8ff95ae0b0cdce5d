#pragma once
// Scoring a Game 1 guess, and the two small text procedures it shares with
// the triple solver of Game 2.

#include "app/game.h"

namespace quorlendix {

// foundPos := the first position 1..4 at which y holds the character x, or 0.
// Only the first four characters of y are looked at.
void at(Game& game, const Text& x, const Text& y);

// work := the four characters of p, with t in place of the one at position q
// (q outside 1..4 replaces nothing).
void PutAt(Game& game, const Text& p, Integer q, const Text& t);

// score := one '$' for every digit of guess in its place in secret, then one
// '*' for every further digit of guess found elsewhere in secret. Leaves
// guess and work masked.
void ScoreGuess(Game& game);

// The i-th character (1-based) of a text as a text of its own; the empty
// text where the text is too short.
Text CharAt(const Text& text, int i);

inline constexpr TextView kSolvedScore = u"$$$$";

}  // namespace quorlendix
