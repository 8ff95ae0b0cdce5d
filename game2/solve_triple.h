#pragma once
// Three copies of one digit and one of another: only the place of the single
// digit is open. Every guess is one of the four codes, so the answer is 2
// until it is 4.

#include "app/core/game.h"

namespace quorlendix {

// The first call guesses the arrangement as laid; each later one moves the
// single digit to a place not yet tried, in random order.
void SolveTriple(Game& game);

}  // namespace quorlendix
