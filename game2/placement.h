#pragma once
// Once the digits are counted: their first arrangement in the cells.

#include "app/core/game.h"

namespace quorlendix {

// Finds the sixth digit, the one no probe showed, and its count, then lays
// every counted digit into a random free cell. A code of the sixth digit
// four times is shown at once as the final guess.
void PlaceDigits(Game& game);

}  // namespace quorlendix
