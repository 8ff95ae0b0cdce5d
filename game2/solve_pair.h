#pragma once
// One digit twice and two single digits: twelve codes are possible. The
// guesses after the first come from a table keyed by the answers given.

#include "app/core/game.h"

namespace quorlendix {

// The first call gathers the single digits A and B into cells 1 and 2 and the
// pair P into cells 3 and 4, and guesses A B P P; each later one makes the
// move of the answers so far.
void SolvePair(Game& game);

}  // namespace quorlendix
