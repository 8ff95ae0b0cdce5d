#pragma once

#include "app/core/game.h"

namespace quorlendix {

// Clears the window and draws a new Game 1 secret: four different digits or
// four independent ones. The mode follows from the minute and second of the
// start; the digits do not.
void NewSecret(Game& game);

}  // namespace quorlendix
