#pragma once
// Two copies each of two digits: six codes are possible, every guess is one
// of them, so the answer is 0, 2 or 4.

#include "app/core/game.h"

namespace quorlendix {

// The first call brings the arrangement into the form XXYY and guesses it;
// each later one rearranges the cells by the answer and guesses them again.
void SolveTwoPairs(Game& game);

}  // namespace quorlendix
