#pragma once
// Once the digits are counted: the first arrangement of the code, and the
// solver chosen by the shape of the digit multiset.

#include "app/game.h"

namespace quorlendix {

// Finds the sixth digit, the one no probe showed, and its count, then lays
// every counted digit into a random free cell. A code of the sixth digit
// four times is shown at once as the final guess.
void PlaceDigits(Game& game);

// Hands the arrangement to the solver for its shape: three and one, two
// pairs, four different digits, or one pair and two single digits.
void ChooseSolver(Game& game);

}  // namespace quorlendix
