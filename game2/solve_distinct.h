#pragma once
// Four different digits: 24 codes are possible. The guesses after the first
// come from a table keyed by the answers given.

#include "app/core/game.h"

namespace quorlendix {

// The first call guesses the arrangement as laid, W X Y Z; each later one
// makes the move of the answers so far.
void SolveDistinct(Game& game);

}  // namespace quorlendix
