#pragma once

#include "app/core/game.h"

namespace quorlendix {

// Takes the digit in pressed ("1".."6", or "0" for the "<" backspace) into
// the current row; the fourth digit submits the row, shows its score and
// either ends the game or moves to the next row.
void EnterDigit(Game& game);

}  // namespace quorlendix
